import { describe, expect, it } from 'vitest';
import { BrainError } from './brain-error';
import {
  EMPTY_SNAPSHOT,
  outreachFigures,
  outreachSnapshotOf,
  playbookLines,
  queueRows,
  queueTrailing,
  settleOutreach,
  type Lead,
  type OutreachQueue,
} from './outreach';

const snapshot = (queue: Partial<OutreachQueue> = {}) => ({
  queue: { ...EMPTY_SNAPSHOT.queue, ...queue },
  tenant_id: 't1',
});
const leads = (...scores: (number | undefined)[]): Lead[] =>
  scores.map((score, index) => ({ lead_id: `l${index}`, business_name: `Shop ${index}`, score }));

const ok = (value: unknown): PromiseSettledResult<unknown> => ({ status: 'fulfilled', value });
const failed = (reason: unknown): PromiseSettledResult<unknown> => ({ status: 'rejected', reason });

describe('reading the outreach replies', () => {
  it.each([
    ['missing counts as 0', { queue: { sent: 4 }, tenant_id: 't9' }, snapshot({ sent: 4 }), 't9'],
    ['no queue at all', {}, EMPTY_SNAPSHOT, ''],
    ['counts that are not numbers', { queue: { pending: '3', failed: null } }, EMPTY_SNAPSHOT, ''],
    ['a reply that is not an object', 'busy', EMPTY_SNAPSHOT, ''],
  ])('takes a snapshot with %s', (_name, reply, expected, tenant) => {
    expect(outreachSnapshotOf(reply)).toEqual({ queue: expected.queue, tenant_id: tenant });
  });
});

describe('queue rows', () => {
  it.each([
    [80, 'Hot', false],
    [79, 'Queued', false],
    [1, 'Queued', false],
    [0, 'Needs score', true],
    [undefined, 'Needs score', true],
  ])('a lead scored %s is %s', (score, label, paused) => {
    expect(queueRows(leads(score))[0]).toMatchObject({ label, paused, score: score ?? 0 });
  });

  it.each([
    [{ city: 'Denver', state: 'CO' }, 'Denver, CO'],
    [{ city: 'Denver', state: '' }, 'Denver'],
    [{ state: 'CO' }, 'CO'],
    [{ city: ' ', state: null }, '—'],
  ])('places a lead in %j as %s', (fields, place) => {
    expect(queueRows([fields])[0].place).toBe(place);
  });

  it('names an unnamed lead and keeps the first 25 in reply order', () => {
    const many = leads(...Array.from({ length: 30 }, () => 50));
    const rows = queueRows(many);
    expect(rows).toHaveLength(25);
    expect(rows.map((row) => row.business)).toEqual(many.slice(0, 25).map((lead) => lead.business_name));
    expect(queueRows([{ business_name: '' }])[0]).toMatchObject({ business: 'Untitled lead', key: 'lead-0' });
  });
});

describe('the figures', () => {
  it('counts the pipeline, the hot leads, the sent messages and those in flight', () => {
    const figures = outreachFigures(snapshot({ pending: 2, sending: 1, sent: 7 }), leads(90, 80, 10), false);
    expect(figures.map((figure) => [figure.label, figure.value, figure.caption])).toEqual([
      ['Leads in pipeline', 3, 'From your saved lead list'],
      ['Hot leads', 2, 'Score 80+ — call these first'],
      ['Messages sent', 7, 'Across all outreach steps'],
      ['In flight', 3, 'Pending + sending right now'],
    ]);
  });

  it('says it is loading, and names cancelled and failed sends once there are cancelled ones', () => {
    const figures = outreachFigures(snapshot({ cancelled: 2, failed: 1 }), [], true);
    expect(figures[0].caption).toBe('Loading…');
    expect(figures[3].caption).toBe('2 cancelled · 1 failed');
  });

  it.each([
    [true, 'Loading…'],
    [false, '3 in flight · 4 cancelled'],
  ])('heads the queue while loading is %s with %s', (loading, expected) => {
    expect(queueTrailing(snapshot({ pending: 1, sending: 2, cancelled: 4 }).queue, loading)).toBe(expected);
  });
});

describe("today's playbook", () => {
  it.each([
    [
      'hot leads, waiting and failed sends',
      snapshot({ pending: 2, failed: 3 }),
      leads(85, 90),
      [
        'Reach out to 2 hot prospects (score 80+) with a personal intro.',
        'Send the 2 waiting messages in the queue.',
        'Review 3 failed sends and re-queue or cancel.',
      ],
    ],
    [
      'one of each',
      snapshot({ pending: 1, failed: 1 }),
      leads(80),
      [
        'Reach out to 1 hot prospect (score 80+) with a personal intro.',
        'Send the 1 waiting message in the queue.',
        'Review 1 failed send and re-queue or cancel.',
      ],
    ],
    [
      'no leads',
      EMPTY_SNAPSHOT,
      [],
      ['Import a list of local businesses in Settings → Lead list so Ruvo has people to contact.'],
    ],
    ['cold leads only', EMPTY_SNAPSHOT, leads(20), ['Outreach is quiet — check back after Ruvo finds more leads.']],
  ])('with %s', (_name, snap, list, expected) => {
    expect(playbookLines(snap, list)).toEqual(expected);
  });
});

describe('settling the two reads', () => {
  it('takes both replies', () => {
    expect(settleOutreach(ok(snapshot({ sent: 1 })), ok({ leads: leads(5) }))).toEqual({
      ok: true,
      data: { snapshot: snapshot({ sent: 1 }), leads: leads(5) },
    });
  });

  it.each([404, 503])('reads an unavailable (%s) snapshot as zeros and keeps the leads', (status) => {
    expect(settleOutreach(failed(new BrainError('x', status, null)), ok({ leads: leads(5) }))).toEqual({
      ok: true,
      data: { snapshot: EMPTY_SNAPSHOT, leads: leads(5) },
    });
  });

  it.each([
    ['the leads failing', ok(snapshot()), failed(new BrainError('boom', 500, { detail: 'boom' })), 'boom'],
    [
      'both failing, the snapshot first',
      failed(new BrainError('first', 401, null)),
      failed(new BrainError('second', 500, null)),
      'first',
    ],
    [
      'an unavailable snapshot and failing leads',
      failed(new BrainError('x', 503, null)),
      failed(new Error('late')),
      'late',
    ],
    [
      'an error without a message',
      ok(snapshot()),
      failed(new BrainError('', 500, null)),
      'Could not load outreach data',
    ],
    ['something thrown that is no error', failed('nope'), ok({ leads: [] }), 'Could not load outreach data'],
  ])('fails with %s', (_name, snap, list, message) => {
    expect(settleOutreach(snap, list)).toEqual({ ok: false, error: message });
  });
});
