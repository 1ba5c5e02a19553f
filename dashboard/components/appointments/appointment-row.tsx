'use client';

import { Phone } from 'lucide-react';
import { memo } from 'react';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { RowCheckbox } from '@/components/list-tools/row-checkbox';
import { TonePill } from '@/components/conversations/tone-pill';
import {
  depositLabel,
  isPreventionFlagged,
  PREVENTION_FLAG,
  rowCustomer,
  rowService,
  rowTime,
  statusChip,
  type ChipTone,
} from '@/lib/appointments/list';
import { riskReasons } from '@/lib/appointments/risk';
import type { Appointment } from '@/lib/appointments/types';
import type { BadgeTone } from '@/lib/conversations/badges';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { cents } from '@/lib/format';
import { formatPhone, telHref } from '@/lib/phone';
import { RiskBadge } from './risk-badge';

const CHIP_TONES: Readonly<Record<ChipTone, BadgeTone>> = { live: 'ok', warn: 'warn', info: 'info' };

export interface AppointmentRowProps {
  row: Appointment;
  zone: string;
  selected: boolean;
  onSelect(id: string, selected: boolean): void;
  onAssign(id: string, userId: string | null): void;
}

/** One booking of the list, as the server sent it. Drawn again only when its own record or state changes. */
export const AppointmentRow = memo(function AppointmentRow({
  row,
  zone,
  selected,
  onSelect,
  onAssign,
}: AppointmentRowProps) {
  const name = rowCustomer(row);
  const chip = statusChip(row);
  const deposit = depositLabel(row);
  const tel = telHref(row.customer_phone);
  const value = typeof row.estimated_value_cents === 'number' ? cents(row.estimated_value_cents) : '—';
  return (
    <li data-appointment={row.id} className="ruvo-ledger-row flex flex-wrap items-center gap-3 px-3 py-3">
      <RowCheckbox
        checked={selected}
        onChange={(checked) => onSelect(row.id, checked)}
        label={`Select appointment with ${name}`}
      />
      <span className="w-20 shrink-0 text-label text-ruvo-text-secondary ruvo-tabular">{rowTime(row, zone)}</span>
      <span className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="truncate font-semibold text-ruvo-text">{name}</span>
        <span className="truncate text-body text-ruvo-text-secondary">{rowService(row)}</span>
        <span className="flex flex-wrap items-center gap-2">
          <TonePill tone={CHIP_TONES[chip.tone]} small>
            {chip.label}
          </TonePill>
          <RiskBadge risk={row.no_show_risk} reasons={riskReasons(row, true)} />
          {isPreventionFlagged(row) ? (
            <TonePill tone="warn" small>
              {PREVENTION_FLAG}
            </TonePill>
          ) : null}
          {deposit ? (
            <TonePill tone="neutral" small>
              {deposit}
            </TonePill>
          ) : null}
        </span>
      </span>
      <AssigneePicker value={row.assigned_to_user_id ?? null} onChange={(userId) => onAssign(row.id, userId)} />
      <span className="w-16 text-right text-body text-ruvo-text ruvo-tabular">{value}</span>
      {tel ? (
        <a
          href={tel}
          title={`Call ${formatPhone(row.customer_phone)}`}
          aria-label={`Call ${formatPhone(row.customer_phone)}`}
          onClick={(event) => {
            // The shell's navigation lock stops a plain tel: link; the shell opens it instead.
            event.preventDefault();
            void openExternalUrl(tel);
          }}
          className="inline-flex size-11 items-center justify-center rounded-(--radius-md) text-ruvo-brass hover:bg-white/5"
        >
          <Phone aria-hidden="true" className="size-4" />
        </a>
      ) : null}
    </li>
  );
});
