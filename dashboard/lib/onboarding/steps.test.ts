import { describe, expect, it } from 'vitest';
import { defaultDraft, emptyService, type OnboardingDraft } from './draft';
import { suggestedAreaCode, areaCodeInput } from './number';
import { dollarsText, priceCentsFromDollars } from './services';
import { sampleQuestion, sampleReply, typedPart } from './sample';
import { mainButtonDisabled, mainButtonLabel, offersServicesSkip, stepPercent, WIZARD_STEPS } from './steps';

const at = (step: string, changes: Partial<OnboardingDraft> = {}): OnboardingDraft => ({
  ...defaultDraft(),
  stepIdx: WIZARD_STEPS.indexOf(step as (typeof WIZARD_STEPS)[number]),
  ...changes,
});

describe('the wizard steps', () => {
  it('counts the percentage of each step', () => {
    expect(WIZARD_STEPS.map((_, index) => stepPercent(index))).toEqual([13, 25, 38, 50, 63, 75, 88, 100]);
  });

  it.each([
    ['Business', {}, false, 'Continue →', true],
    ['Business', { businessName: 'Acme', profession: 'plumbing' }, false, 'Continue →', false],
    ['Business', { businessName: 'Acme', profession: 'other' }, false, 'Continue →', true],
    [
      'Business',
      { businessName: 'Acme', profession: 'other', industryDescription: 'Kites' },
      false,
      'Continue →',
      false,
    ],
    ['Business', { businessName: ' ', profession: 'plumbing' }, false, 'Continue →', true],
    ['Alerts', {}, false, 'Skip for now →', false],
    ['Alerts', { notificationEmail: 'a@x.test' }, false, 'Continue →', false],
    ['Number', {}, false, 'Skip for now →', false],
    ['Number', { ruvoNumber: '+13035550100' }, false, 'Continue →', false],
    ['Services', {}, false, 'Continue →', true],
    ['Services', { services: [{ ...emptyService(), name: 'Leak repair' }] }, false, 'Continue →', false],
    ['Calendar', { calendarProvider: 'calcom' as const }, false, 'Continue →', true],
    ['Calendar', { calendarProvider: 'calcom' as const, calendarHandle: 'me' }, false, 'Continue →', false],
    ['Calendar', { calendarProvider: 'google' as const }, false, 'Continue →', false],
    ['Go live', {}, false, 'Go live →', false],
    ['Go live', {}, true, 'Saving…', true],
  ])('on %s with %j (saving %s) the button reads %j, disabled %s', (step, changes, saving, label, disabled) => {
    const draft = at(step, changes);
    expect(mainButtonLabel(draft, saving)).toBe(label);
    expect(mainButtonDisabled(draft, saving)).toBe(disabled);
  });

  it('offers to skip Services only while no service is named', () => {
    expect(offersServicesSkip(at('Services'))).toBe(true);
    expect(offersServicesSkip(at('Services', { services: [{ ...emptyService(), name: 'X' }] }))).toBe(false);
    expect(offersServicesSkip(at('Hours'))).toBe(false);
  });

  it.each([
    ['(303) 555-0100', '303'],
    ['1 720 555 0100', '720'],
    ['+1 720 555 0100 ext 4', '720'],
    ['555 0100', ''],
    ['', ''],
  ])('suggests the area code of %j: %j', (phone, code) => {
    expect(suggestedAreaCode(phone)).toBe(code);
  });

  it('keeps three digits of a typed area code', () => {
    expect(areaCodeInput('(30a3) 5')).toBe('303');
  });

  it('writes the sample exchange from the first named service and Monday', () => {
    const display = (time: string) => `<${time}>`;
    expect(sampleQuestion(at('Test'))).toBe('Hi, do you offer same-day service?');
    expect(sampleReply(at('Test'), display)).toBe(
      'Hi! Thanks for reaching out to your business. Yes — we offer your service between <08:00> and <17:00>. What time works best for you?',
    );
    const draft = at('Test', {
      businessName: 'Acme',
      services: [emptyService(), { ...emptyService(), name: 'Drain Cleaning' }],
    });
    draft.hours = { ...draft.hours, monday: { open: '07:30', close: '16:00', closed: false } };
    expect(sampleQuestion(draft)).toBe('Hi, do you do same-day drain cleaning?');
    expect(sampleReply(draft, display)).toContain(
      'to Acme. Yes — we offer drain cleaning between <07:30> and <16:00>.',
    );
    expect([typedPart('abcde', 0), typedPart('abcde', 2), typedPart('abcde', 9)]).toEqual(['', 'abcd', 'abcde']);
  });
});

describe('the list price of a service', () => {
  it.each([
    ['149.5', 14950, '150'],
    ['', null, ''],
    ['-4', 0, '0'],
    ['abc', null, ''],
  ])('%j is %j cents, shown as %j', (typed, cents, shown) => {
    expect(priceCentsFromDollars(typed)).toBe(cents);
    expect(dollarsText(cents)).toBe(shown);
  });
});
