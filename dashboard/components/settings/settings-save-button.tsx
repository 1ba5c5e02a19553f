import type { ReactNode } from 'react';
import { Button, type ButtonProps } from '@/components/ui/button';
import { SAVING_LABEL } from '@/lib/settings/save';

/** A settings screen's save button: disabled and reading "Saving…" while its save runs. */
export function SettingsSaveButton({
  saving,
  children = 'Save changes',
  disabled,
  ...rest
}: Omit<ButtonProps, 'children'> & { saving: boolean; children?: ReactNode }) {
  return (
    <Button type="submit" {...rest} disabled={saving || disabled} aria-busy={saving || undefined}>
      {saving ? SAVING_LABEL : children}
    </Button>
  );
}
