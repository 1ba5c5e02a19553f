'use client';

import { lazy, Suspense } from 'react';
import { Modal } from '@/components/ui/modal';
import { PageState } from '@/components/ui/page-state';

const AddAppointmentForm = lazy(() => import('./add-appointment-form'));

export interface AddAppointmentDialogProps {
  open: boolean;
  onClose(): void;
}

/** "Add an appointment": a booking made by hand. */
export function AddAppointmentDialog({ open, onClose }: AddAppointmentDialogProps) {
  return (
    <Modal open={open} onClose={onClose} title="Add an appointment" panelClassName="max-w-xl">
      {open ? (
        <Suspense fallback={<PageState kind="loading" />}>
          <AddAppointmentForm onClose={onClose} />
        </Suspense>
      ) : null}
    </Modal>
  );
}
