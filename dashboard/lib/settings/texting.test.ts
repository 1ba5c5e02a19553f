import { describe, expect, it } from 'vitest';
import {
  appendChip,
  approvalText,
  auditLine,
  businessSample,
  dailyCapValue,
  modeBanner,
  modeWord,
  previewSamples,
  serviceSample,
  templateDisplay,
  templatePreview,
  templateStorage,
  textingBody,
  textingForm,
} from './texting';

const samples = previewSamples('Acme', 'Drain cleaning');

describe('the template editor', () => {
  it.each([
    ['Hi {name}, {business} here', 'Hi [Customer name], [Business name] here'],
    ['Hi (name) at {when}', 'Hi [Customer name] at [Appointment time]'],
    ['{service} {url}', '[Service] [Review link]'],
  ])('shows %j as %j', (stored, shown) => expect(templateDisplay(stored)).toBe(shown));

  it.each([
    ['Hi [Customer name]', 'Hi {name}'],
    ['Hi (name), (business)', 'Hi {name}, {business}'],
    ['[Review link] and (url)', '{url} and {url}'],
  ])('stores %j as %j', (shown, stored) => expect(templateStorage(shown)).toBe(stored));

  it('appends a chip after one blank and stores its token', () => {
    expect(appendChip('Thanks   ', 'name')).toBe('Thanks {name}');
    expect(appendChip('', 'url')).toBe('{url}');
  });
});

describe('the preview', () => {
  it.each([
    ['See you {{when}}', 'See you Thu at 2:00 PM'],
    ['Hi {name} from {business}: {service}', 'Hi Jordan from Acme: Drain cleaning'],
    ['(business) (url)', 'Acme https://g.page/r/review'],
    ['', ''],
  ])('fills %j as %j', (template, filled) => expect(templatePreview(template, samples)).toBe(filled));

  it.each([
    ['Workspace', undefined, undefined, 'your business'],
    [' Bright Pipes ', 'Other', undefined, 'Bright Pipes'],
    ['ruvo', 'Acme Co', undefined, 'Acme Co'],
    [undefined, '', 'Bob Plumbing', 'Bob Plumbing'],
    [null, null, null, 'your business'],
  ])('the business of %j, %j, %j is %j', (settings, client, user, shown) => {
    expect(businessSample(settings, client, user)).toBe(shown);
  });

  it.each([
    [['  ', { name: ' Drain ' }], 'Drain'],
    [[{ name: '' }, ' Heat '], 'Heat'],
    [[], 'your service'],
    [undefined, 'your service'],
  ])('the service of %j is %j', (services, shown) => expect(serviceSample(services)).toBe(shown));
});

describe('the texting form', () => {
  it('shows the defaults for missing keys and empty times', () => {
    const form = textingForm({ sms_quiet_start: '', sms_daily_cap: 0, sms_reactivation_enabled: true });
    expect(form.sms_quiet_start).toBe('21:00');
    expect(form.sms_quiet_end).toBe('08:00');
    expect(form.sms_daily_cap).toBe('200');
    expect(form.sms_template_review).toBe('');
    expect(form.sms_reactivation_enabled).toBe(true);
    expect(form.sms_missed_call_enabled).toBe(false);
  });

  it.each([
    ['5000', 2000],
    ['', 200],
    ['0', 200],
    ['150', 150],
  ])('a cap of %j is sent as %j', (typed, sent) => expect(dailyCapValue(typed)).toBe(sent));

  it('sends every key of the form, a missing template as an empty text', () => {
    const body = textingBody(textingForm({}));
    expect(Object.keys(body)).toHaveLength(13);
    expect(body.sms_template_missed_call).toBe('');
    expect(body.sms_daily_cap).toBe(200);
  });
});

describe('the banner and the batch texts', () => {
  it.each([
    ['active', 'answering'],
    ['live', 'answering'],
    ['shadow', 'watch first'],
    ['test', 'practice'],
    ['paused', 'off'],
    [undefined, 'off'],
  ])('mode %j reads %j', (mode, word) => expect(modeWord(mode)).toBe(word));

  it('words the banner and the approval', () => {
    expect(modeBanner('test')).toBe(
      'Ruvo is in practice. In watch-first, texts are logged as drafts and never sent. Answering still needs each toggle below turned on.',
    );
    expect(approvalText({ accepted: 3, blocked: 1 })).toBe(
      '3 queued. In watch-first mode nothing is sent to customers. 1 blocked.',
    );
    expect(auditLine({ status: 'sent', purpose: 'reminder', reason: '' })).toBe('sent · reminder');
    expect(auditLine({ status: 'blocked', purpose: 'review', reason: 'quiet hours' })).toBe(
      'blocked · review · quiet hours',
    );
  });
});
