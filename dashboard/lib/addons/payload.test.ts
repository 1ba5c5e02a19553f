import { describe, expect, it } from 'vitest';
import {
  addonKey,
  brandingForm,
  brandingPatch,
  complianceForm,
  compliancePatch,
  newEntryId,
  payloadOf,
  reputationCases,
  retentionYears,
  withNewCase,
  withNewWorkflow,
  workflowItems,
} from './payload';

const NOW = new Date('2026-03-10T15:00:00.000Z');

describe('add-on payloads', () => {
  it.each([
    [{ addon_key: 'branding', payload: { a: 1 } }, { a: 1 }],
    [{ addon_key: 'branding', payload: null }, {}],
    [{ payload: [1] }, {}],
    [null, {}],
  ])('the payload of %j is %j', (reply, payload) => expect(payloadOf(reply)).toEqual(payload));

  it('keys each add-on by its path', () => expect(addonKey('workflows')).toBe('/v1/dashboard/addons/workflows'));

  it('writes new ids in base 36 of the time', () => {
    expect(newEntryId('case', NOW.getTime())).toBe(`case-${NOW.getTime().toString(36)}`);
  });

  it('reads branding with its defaults and every value as text, and trims what it saves', () => {
    const form = brandingForm({ logo_url: ' https://x.test/logo.png ', custom_domain: 42 });
    expect(form).toEqual({
      logo_url: ' https://x.test/logo.png ',
      primary_color: '#d6b15a',
      accent_color: '#1a1a1a',
      custom_domain: '42',
      from_address: '',
    });
    expect(brandingPatch(form).logo_url).toBe('https://x.test/logo.png');
  });

  it.each([
    [{}, { baa_signed: false, baa_signed_at: null, encrypt_transcripts: true, retention_years: 6, hipaa_mode: false }],
    [
      { baa_signed: true, baa_signed_at: 5, encrypt_transcripts: false, retention_years: 8, hipaa_mode: true },
      { baa_signed: true, baa_signed_at: null, encrypt_transcripts: false, retention_years: 8, hipaa_mode: true },
    ],
    [
      { encrypt_transcripts: 'no', retention_years: '8' },
      expect.objectContaining({ encrypt_transcripts: true, retention_years: 6 }),
    ],
  ])('reads compliance %j', (payload, form) => expect(complianceForm(payload)).toEqual(form));

  it.each([
    ['0', 6],
    ['', 6],
    ['abc', 6],
    ['7', 7],
  ])('retention typed %j is %s', (typed, years) => expect(retentionYears(typed)).toBe(years));

  it.each([
    [{ baa_signed: true, baa_signed_at: null }, NOW.toISOString()],
    [{ baa_signed: true, baa_signed_at: '2026-01-01T00:00:00Z' }, '2026-01-01T00:00:00Z'],
    [{ baa_signed: false, baa_signed_at: '2026-01-01T00:00:00Z' }, null],
  ])('the request time of %j is %j', (changes, at) => {
    const form = { ...complianceForm({}), ...changes };
    expect(compliancePatch(form, NOW.toISOString()).baa_signed_at).toBe(at);
  });

  it('reads cases, giving missing ids their position, and a non-list as none', () => {
    expect(reputationCases({ cases: 'x' })).toEqual([]);
    expect(
      reputationCases({
        cases: [
          { id: 'k', review_url: 'u' },
          { review_url: 'v', status: 'closed' },
        ],
      }),
    ).toEqual([
      { id: 'k', review_url: 'u', context: '', status: 'open', created_at: '' },
      { id: 'case-1', review_url: 'v', context: '', status: 'closed', created_at: '' },
    ]);
    expect(workflowItems({ items: [{ brief: 'b' }] })).toEqual([
      { id: 'wf-0', brief: 'b', status: 'requested', created_at: '' },
    ]);
  });

  it('files a case after every earlier one, trimmed and open', () => {
    const earlier = reputationCases({ cases: [{ id: 'a' }, { id: 'b' }] });
    const { cases } = withNewCase(earlier, ' https://maps.test/r/1 ', ' Wrong shop ', NOW);
    expect(cases.map((entry) => entry.id)).toEqual(['a', 'b', newEntryId('case', NOW.getTime())]);
    expect(cases[2]).toMatchObject({
      review_url: 'https://maps.test/r/1',
      context: 'Wrong shop',
      status: 'open',
      created_at: NOW.toISOString(),
    });
    const { items } = withNewWorkflow([], '  Page me  ', NOW);
    expect(items).toEqual([
      { id: newEntryId('wf', NOW.getTime()), brief: 'Page me', status: 'requested', created_at: NOW.toISOString() },
    ]);
  });
});
