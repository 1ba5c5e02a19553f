import { describe, expect, it } from 'vitest';
import { BrainError } from './brain-error';
import {
  discoveryResult,
  emptyProspectsText,
  importErrorText,
  importResult,
  leadsErrorText,
  mapsReadiness,
  planImport,
  prospectLine,
  queueErrorText,
  queueLine,
  runLine,
  type ImportForm,
} from './lead-list';

describe('map search readiness', () => {
  it.each([
    ['lead discovery says ready', { lead_discovery: { maps_ready: true } }, true],
    ['lead discovery says not ready', { lead_discovery: { maps_ready: false } }, false],
    ['lead discovery wins over the runtime mode', { lead_discovery: {}, runtime_mode: { maps: 'live' } }, false],
    ['no lead discovery and an in-memory map mode', { runtime_mode: { maps: 'in_memory' } }, false],
    ['no lead discovery and another map mode', { runtime_mode: { maps: 'serpapi' } }, true],
    ['no lead discovery and no map mode', {}, false],
    ['a reply that is not an object', 'ok', false],
  ])('%s', (_name, snapshot, ready) => {
    expect(mapsReadiness(snapshot)).toBe(ready);
  });
});

describe('a prospect row', () => {
  it.each([
    [{ city: 'Denver', niche: 'HVAC', lat: 39.7, lng: -104.9 }, 'Denver · HVAC'],
    [{ city: 'Denver', lat: 0, lng: 0 }, 'Denver'],
    [{ niche: 'Roofing', phone: '303-555-0100' }, 'Roofing · (303) 555-0100 · no coordinates'],
    [{ lat: 39.7 }, '— · no coordinates'],
    [{ city: 'Boulder', lat: '39.7', lng: '-105' }, 'Boulder · no coordinates'],
  ])('describes %j as %s', (lead, line) => {
    expect(prospectLine(lead)).toBe(line);
  });

  it.each([
    [false, 'Upload a CSV to fill this list. Maps scrape is offline, so nothing here is fabricated.'],
    [true, 'Run a Maps scrape or upload a CSV. We only list what the brain actually stored.'],
    [undefined, 'Run a Maps scrape or upload a CSV. We only list what the brain actually stored.'],
  ])('says, with readiness %s and no prospects, %s', (ready, expected) => {
    expect(emptyProspectsText(ready)).toBe(expected);
  });
});

describe('the queue card', () => {
  it('counts what is due, delivered and failed, and the last manual run', () => {
    expect(queueLine({ pending: 2, sending: 1, sent: 5, failed: 1, cancelled: 9 })).toBe(
      '3 due to send · 5 delivered · 1 failed',
    );
    expect(runLine({ sent: 2, failed: 1 })).toBe('Last manual run: Sent 2 · failed 1 · skipped 0');
  });

  it.each([
    ['a marketing error by its message', new BrainError('queue offline', 503, null), 'queue offline'],
    ['a marketing error without one by its status', new BrainError('', 502, null), 'Brain returned 502'],
    ['another error by its message', new TypeError('bad'), 'bad'],
  ])('names %s', (_name, error, expected) => {
    expect(queueErrorText(error)).toBe(expected);
  });
});

describe('results and failures', () => {
  it.each([
    [{ imported: 3 }, 'Imported 3 leads from CSV.'],
    [{ imported: 1 }, 'Imported 1 lead from CSV.'],
    [{ persisted: 1 }, 'Imported 1 lead from CSV.'],
    [{ imported: 0, persisted: 4 }, 'Imported 0 leads from CSV.'],
    [null, 'Imported 0 leads from CSV.'],
  ])('an import reply %j reads %s', (reply, expected) => {
    expect(importResult(reply)).toBe(expected);
  });

  it.each([
    [{ discovered: 12, persisted: 10, sources: ['maps', 'osm'] }, 'Discovered 12, saved 10 (sources: maps, osm).'],
    [{ discovered: 0, persisted: 0, sources: [] }, 'Discovered 0, saved 0 (sources: none).'],
    [{}, 'Discovered 0, saved 0 (sources: none).'],
  ])('a discovery reply %j reads %s', (reply, expected) => {
    expect(discoveryResult(reply)).toBe(expected);
  });

  it.each([
    [new BrainError('Brain unreachable: offline', 0, null), 'Brain unreachable: offline', 'Brain unreachable: offline'],
    [new BrainError('', 500, null), 'Could not load leads', 'Import failed'],
    ['thrown text', 'Could not load leads', 'Import failed'],
  ])('a failure %s reads on the list as %s and in the toast as %s', (error, list, toast) => {
    expect(leadsErrorText(error)).toBe(list);
    expect(importErrorText(error)).toBe(toast);
  });
});

describe('submitting the import form', () => {
  const file = new Blob(['name\nAcme']);
  const form = (fields: Partial<ImportForm>): ImportForm => ({
    file: null,
    area: '',
    profession: '',
    ready: true,
    ...fields,
  });

  it.each<[string, Partial<ImportForm>, unknown]>([
    [
      'a file wins over the search',
      { file, area: 'Denver', profession: ' HVAC ' },
      { kind: 'import', file, niche: 'HVAC' },
    ],
    ['a file without a trade', { file, ready: false }, { kind: 'import', file, niche: 'general' }],
    ['no map search', { area: 'Denver', profession: 'HVAC', ready: false }, { kind: 'maps-unavailable' }],
    [
      'the first entry of the area',
      { area: ' 80202, Denver', profession: 'HVAC' },
      { kind: 'discover', city: '80202', niche: 'HVAC' },
    ],
    [
      'an unknown readiness',
      { area: 'Denver', profession: 'HVAC', ready: undefined },
      { kind: 'discover', city: 'Denver', niche: 'HVAC' },
    ],
    ['a blank first entry', { area: ' , Denver', profession: 'HVAC' }, { kind: 'incomplete' }],
    ['no trade', { area: 'Denver' }, { kind: 'incomplete' }],
  ])('%s', (_name, fields, plan) => {
    expect(planImport(form(fields))).toEqual(plan);
  });
});
