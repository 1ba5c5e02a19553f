import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  campaignBody,
  campaignFailure,
  campaignId,
  campaignsOf,
  editOf,
  isEdited,
  prefilledComposer,
  resultFigures,
  statusLabel,
  stepFilled,
} from './campaign-rules';

describe('a campaign as shown', () => {
  it.each<[string | undefined, string]>([
    ['draft', 'Draft'],
    [' Approved ', 'Approved — not sent'],
    ['sent', 'Sent'],
    ['sending', 'Sending'],
    ['needs_carrier_review', 'needs carrier review'],
    [undefined, ''],
  ])('status %j reads %j', (status, label) => expect(statusLabel(status)).toBe(label));

  it('leaves seasonal drafts out of the sent list and counts missing figures as 0', () => {
    const reply = { campaigns: [{ id: 'a', kind: 'seasonal' }, { id: 'b', kind: 'one_off' }, { name: 'no id' }] };
    expect(campaignsOf(reply, { withoutSeasonal: true }).map((campaign) => campaign.id)).toEqual(['b']);
    expect(campaignsOf(reply).map((campaign) => campaign.id)).toEqual(['a', 'b']);
    expect(resultFigures({ id: 'a', sent_count: 12, bounced_count: null }).map((figure) => figure.value)).toEqual([
      12, 0, 0, 0,
    ]);
  });
});

describe('the composer', () => {
  it.each<[string, string, { name: string; subject: string; body: string }, string]>([
    ['nothing', '', { name: '', subject: '', body: '' }, 'name'],
    ['a name only', '?name=%20Spring%20', { name: 'Spring', subject: '', body: '' }, 'name'],
    ['a body only', '?body=Hello', { name: '', subject: '', body: 'Hello' }, 'message'],
    ['a blank subject', '?subject=%20', { name: '', subject: '', body: '' }, 'name'],
  ])('prefilled from %s', (_name, search, draft, step) => {
    expect(prefilledComposer(new URLSearchParams(search))).toEqual({ draft, step });
  });

  it.each<[string, 'name' | 'message', { name: string; subject: string; body: string }, boolean]>([
    ['spaces for a name', 'name', { name: '  ', subject: '', body: '' }, false],
    ['a name', 'name', { name: 'Spring', subject: '', body: '' }, true],
    ['a subject without body', 'message', { name: 'a', subject: 'S', body: ' ' }, false],
    ['subject and body', 'message', { name: 'a', subject: 'S', body: 'B' }, true],
  ])('%s fills the step: %s', (_name, step, draft, filled) => expect(stepFilled(step, draft)).toBe(filled));

  it('sends the texts trimmed by e-mail, and needs the new id', () => {
    expect(campaignBody({ name: ' A ', subject: ' S ', body: ' B\nC ' })).toEqual({
      name: 'A',
      channel: 'email',
      subject: 'S',
      body: 'B\nC',
    });
    expect(campaignId({ id: 'k1' })).toBe('k1');
    expect(() => campaignId({})).toThrow();
  });
});

describe('seasonal drafts', () => {
  it('starts an edit from the draft texts and sees an untouched one as unedited', () => {
    const draft = { id: 's', subject: 'Fall tune-up', body: null };
    expect(editOf(draft)).toEqual({ subject: 'Fall tune-up', body: '' });
    expect(isEdited(draft, undefined)).toBe(false);
    expect(isEdited(draft, { subject: 'Fall tune-up', body: '' })).toBe(false);
    expect(isEdited(draft, { subject: 'Fall tune-up', body: 'Hi' })).toBe(true);
  });

  it('reports failures with the service message, else the action advice', () => {
    expect(campaignFailure('send', new Error('x')).description).toBe('Connect SMTP first.');
    expect(campaignFailure('draft', new Error('x')).description).toBe('Try again.');
    expect(campaignFailure('seasonalSend', new ApiError('SMTP refused', 502))).toEqual({
      kind: 'error',
      title: "Couldn't send",
      description: 'SMTP refused',
    });
  });
});
