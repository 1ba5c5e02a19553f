import { describe, expect, it } from 'vitest';
import {
  callHandlingBody,
  callHandlingForm,
  DEFAULT_TRANSFER_KEYWORDS,
  onCallLine,
  splitPhrases,
  type CallHandlingForm,
} from './call-handling';
import { digitsOnly } from './digits';

const form = (changes: Partial<CallHandlingForm> = {}): CallHandlingForm => ({ ...callHandlingForm({}), ...changes });

describe('the call-handling form over the record', () => {
  it('shows the defaults for an empty record', () => {
    expect(callHandlingForm({})).toEqual({
      call_answering_mode: 'always',
      call_recording_enabled: true,
      call_recording_disclosure: true,
      call_recording_retention_days: '90',
      booking_deposit_enabled: false,
      booking_deposit_cents: '5000',
      no_show_prevention_enabled: false,
      no_show_risk_threshold: '60',
      appointment_waitlist_enabled: false,
      emergency_warm_transfer: true,
      transfer_on_request_enabled: true,
      transfer_number: '',
      transfer_business_hours_only: false,
      transfer_keywords: DEFAULT_TRANSFER_KEYWORDS,
      voice_call_memory_enabled: false,
    });
  });

  it.each([
    [{ call_recording_enabled: false }, 'call_recording_enabled', false],
    [{ call_recording_enabled: null }, 'call_recording_enabled', true],
    [{ call_answering_mode: 'overflow' }, 'call_answering_mode', 'overflow'],
    [{ call_answering_mode: 'sometimes' }, 'call_answering_mode', 'always'],
    [{ transfer_keywords: [] }, 'transfer_keywords', DEFAULT_TRANSFER_KEYWORDS],
    [{ transfer_keywords: ['owner', 'boss'] }, 'transfer_keywords', 'owner, boss'],
    [{ call_recording_retention_days: 0 }, 'call_recording_retention_days', '0'],
    [{ booking_deposit_cents: null }, 'booking_deposit_cents', '5000'],
    [{ no_show_risk_threshold: 75 }, 'no_show_risk_threshold', '75'],
  ] as const)('%j shows %s as %j', (record, key, shown) => {
    expect(callHandlingForm(record)[key]).toBe(shown);
  });
});

describe('the call-handling body', () => {
  it('holds all fifteen keys', () => {
    expect(Object.keys(callHandlingBody(form()))).toHaveLength(15);
  });

  it.each([
    [{ call_recording_retention_days: '' }, 'call_recording_retention_days', 90],
    [{ call_recording_retention_days: '0' }, 'call_recording_retention_days', 0],
    [{ call_recording_retention_days: '30' }, 'call_recording_retention_days', 30],
    [{ booking_deposit_enabled: false, booking_deposit_cents: '7500' }, 'booking_deposit_cents', null],
    [{ booking_deposit_enabled: true, booking_deposit_cents: '7500' }, 'booking_deposit_cents', 7500],
    [{ booking_deposit_enabled: true, booking_deposit_cents: '' }, 'booking_deposit_cents', null],
    [{ no_show_risk_threshold: '0' }, 'no_show_risk_threshold', 60],
    [{ no_show_risk_threshold: '' }, 'no_show_risk_threshold', 60],
    [{ no_show_risk_threshold: '80' }, 'no_show_risk_threshold', 80],
    [{ transfer_number: '   ' }, 'transfer_number', null],
    [{ transfer_number: ' (555) 123-4567 ' }, 'transfer_number', '(555) 123-4567'],
    [{ transfer_keywords: ' owner , ,boss,  ' }, 'transfer_keywords', ['owner', 'boss']],
  ] as const)('%j sends %s as %j', (changes, key, sent) => {
    expect(callHandlingBody(form(changes))[key]).toEqual(sent);
  });

  it('splits the default phrases into five', () => {
    expect(splitPhrases(DEFAULT_TRANSFER_KEYWORDS)).toHaveLength(5);
  });
});

describe('the digit-only fields and the on-call line', () => {
  it.each([
    ['1a2 3', '123'],
    ['-5', '5'],
    ['', ''],
  ])('%j keeps %j', (typed, kept) => expect(digitsOnly(typed)).toBe(kept));

  it.each([
    ['+15550100', 'On-call line: +15550100. If the transfer does not connect, Ruvo takes a message and emails you.'],
    ['  ', 'Set an owner alert phone under Notifications. Without it Ruvo takes a message and emails you.'],
    [null, 'Set an owner alert phone under Notifications. Without it Ruvo takes a message and emails you.'],
  ])('%j gives %j', (phone, line) => expect(onCallLine(phone)).toBe(line));
});
