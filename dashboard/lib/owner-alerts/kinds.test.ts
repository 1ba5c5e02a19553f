import { describe, expect, it } from 'vitest';
import { OWNER_ALERT_KINDS, OWNER_ALERT_SETTINGS_DEFAULTS, OWNER_ALERT_TEXTS, withAlertDefaults } from './kinds';

describe('owner-alert kinds', () => {
  it('lists the seven kinds in order, each with a label and a hint', () => {
    expect(OWNER_ALERT_KINDS.join(' ')).toBe(
      'booking missed_call transfer_request new_lead inbound_message payment_problem ticket',
    );
    expect(OWNER_ALERT_TEXTS.missed_call).toEqual({
      label: 'Missed call / voicemail',
      hint: 'A caller reached voicemail or hung up unanswered.',
    });
  });

  it('merges partial records over the defaults, later keys winning', () => {
    expect(withAlertDefaults()).toEqual(OWNER_ALERT_SETTINGS_DEFAULTS);
    expect(withAlertDefaults({ ticket: false, timezone: 'UTC' }, null, { timezone: 'America/Chicago' })).toMatchObject({
      booking: true,
      ticket: false,
      timezone: 'America/Chicago',
      quiet_hours_enabled: false,
    });
  });
});
