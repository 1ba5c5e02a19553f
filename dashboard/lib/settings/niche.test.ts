import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { addonKey, addonPayload } from './addons';
import {
  EMPTY_GBP,
  gbpBody,
  gbpFailedToast,
  gbpHasInput,
  gbpTrainedToast,
  nicheForm,
  nicheSaveBodies,
  nicheSaveFailedToast,
  primaryHint,
  saveButtonLabel,
  secondaryOptions,
  splitServices,
  websiteFailedToast,
  websiteTrainedToast,
} from './niche';

describe('the add-on record', () => {
  it.each([
    [{ addon_key: 'niche', payload: { a: 1 } }, { a: 1 }],
    [{ addon_key: 'niche' }, {}],
    [{ payload: [1] }, {}],
    [null, {}],
  ])('reads the payload of %j as %j', (reply, payload) => {
    expect(addonPayload(reply)).toEqual(payload);
  });

  it('encodes the id in its path', () => {
    expect(addonKey('a/b')).toBe('/v1/dashboard/addons/a%2Fb');
  });
});

describe('the niche form', () => {
  it.each([
    [
      { payload: { primary_profession: 'Plumber', secondary_professions: ['hvac', 'roofing'], trained_intents: 12 } },
      { primary: 'plumbing', secondary: 'hvac', trained: 12 },
    ],
    [
      { payload: { primary_profession: 'moon-mining', secondary_professions: 'hvac', trained_intents: '4' } },
      { primary: '', secondary: '', trained: 0 },
    ],
    [undefined, { primary: '', secondary: '', trained: 0 }],
  ])('reads %j as %j', (reply, form) => {
    expect(nicheForm(reply)).toEqual(form);
  });

  it.each([
    [
      { primary: 'plumbing', secondary: 'hvac', trained: 3 },
      { primary_profession: 'plumbing', secondary_professions: ['hvac'], trained_intents: 3 },
      { primary_profession: 'plumbing', secondary_profession: 'hvac' },
      'Train second profession',
    ],
    [
      { primary: 'plumbing', secondary: 'plumbing', trained: 0 },
      { primary_profession: 'plumbing', secondary_professions: [], trained_intents: 0 },
      { primary_profession: 'plumbing', secondary_profession: null },
      'Save profession',
    ],
    [
      { primary: '', secondary: '', trained: 0 },
      { primary_profession: '', secondary_professions: [], trained_intents: 0 },
      { primary_profession: null, secondary_profession: null },
      'Save profession',
    ],
  ])('saves %j', (form, payload, settings, label) => {
    expect(nicheSaveBodies(form)).toEqual({ payload, settings });
    expect(saveButtonLabel(form)).toBe(label);
  });

  it('offers every other industry by label, and hints at what is already known', () => {
    const options = secondaryOptions('plumbing');
    expect(options.some((industry) => industry.slug === 'plumbing')).toBe(false);
    expect(options.map((industry) => industry.label)).toEqual(
      [...options.map((industry) => industry.label)].sort((a, b) => a.localeCompare(b, 'en-US')),
    );
    expect(primaryHint(5)).toBe('5 topics Ruvo already knows for this trade.');
    expect(primaryHint(0)).toMatch(/^Pick your industry so Ruvo uses the right words\./);
  });
});

describe('training', () => {
  it('splits services at commas, semicolons and line breaks', () => {
    expect(splitServices('drain cleaning; water heaters,\n repipes ,,')).toEqual([
      'drain cleaning',
      'water heaters',
      'repipes',
    ]);
  });

  it('sends trimmed Google profile texts, leaves blanks out, always sends services, and the niche when picked', () => {
    const fields = { ...EMPTY_GBP, businessName: ' Bright Pipes ', placeId: '  ', hours: 'Mon–Fri 8am–6pm' };
    expect(gbpBody(fields, 'plumbing')).toEqual({
      business_name: 'Bright Pipes',
      hours_text: 'Mon–Fri 8am–6pm',
      services: [],
      niche: 'plumbing',
    });
    expect(gbpBody({ ...EMPTY_GBP, reviewUrl: 'https://g.page/r/x' }, '')).toEqual({
      review_url: 'https://g.page/r/x',
      services: [],
    });
    expect(gbpHasInput(EMPTY_GBP)).toBe(false);
    expect(gbpHasInput({ ...EMPTY_GBP, placeId: 'abc' })).toBe(false);
    expect(gbpHasInput({ ...EMPTY_GBP, hours: 'Mon' })).toBe(true);
  });

  it.each([
    [{ entries_added: 4, review_url: 'https://g.page/r/x' }, '4 knowledge entries added · review link saved.'],
    [{ entries_added: 2, review_url: null }, '2 knowledge entries added.'],
    [{ entries_added: 0, review_url: 'https://g.page/r/x' }, 'Profile saved.'],
  ])('a Google profile reply %j says %j', (reply, description) => {
    expect(gbpTrainedToast(reply)).toEqual({ kind: 'success', title: 'Google Business profile trained', description });
  });

  it.each([
    [{ entries_added: 7, brief: 'Read 3 pages' }, "7 entries added to Ruvo's knowledge base."],
    [{ entries_added: 0, brief: 'Read 3 pages' }, 'Read 3 pages'],
    [{ entries_added: 0 }, 'Training queued — check back shortly.'],
  ])('a website reply %j says %j', (reply, description) => {
    expect(websiteTrainedToast(reply)).toEqual({ kind: 'success', title: 'Website training started', description });
  });

  it.each([
    [websiteFailedToast, 'Training failed', "Couldn't train from that URL."],
    [gbpFailedToast, 'GBP training failed', 'Paste a business name, services, or review URL.'],
    [nicheSaveFailedToast, 'Save failed', "Couldn't save niche."],
  ])('%o names the API message, else its own words', (toast, title, fallback) => {
    expect(toast(new ApiError('Site unreachable', 502, {}))).toEqual({
      kind: 'error',
      title,
      description: 'Site unreachable',
    });
    expect(toast(new TypeError('Failed to fetch'))).toEqual({ kind: 'error', title, description: fallback });
  });
});
