import { describe, expect, it } from 'vitest';
import {
  agentName,
  consoleData,
  DEFAULT_TARGETS,
  digestStats,
  dollars,
  readCycle,
  removeTarget,
  runTargets,
  sampleDataNotice,
  scoreTone,
  stubbedBackends,
} from './console';
import { createOperatorTokenStore, OPERATOR_TOKEN_KEY } from './token-store';

describe('the digest', () => {
  it('counts numbers and texts holding numbers, and defaults the rest', () => {
    expect(
      digestStats({
        leads_qualified: '12',
        outreach_steps: 'n/a',
        sales_deals: 3,
        mrr_cents: null,
        qa_drift_signal: '',
      }),
    ).toEqual({
      leads_qualified: 12,
      top_leads: 0,
      outreach_steps: 0,
      sales_deals: 3,
      content_scheduled: 0,
      mrr_cents: 0,
      client_success_at_risk: 0,
      qa_drift_signal: 'unknown',
    });
  });

  it.each([
    [{ last_cycle: null }, null],
    [{}, null],
    ['<html>', null],
  ])('%j has no cycle', (status, cycle) => expect(readCycle(status)).toBe(cycle));

  it('reads a cycle with its digest and reports', () => {
    const cycle = readCycle({
      last_cycle: {
        generated_at: '2026-03-10T15:00:00Z',
        digest: { headline: 'Good day', sms_body: 'Hi', stats: { leads_qualified: 4 } },
        reports: [{ agent: 'client_success', generated_at: 't', summary: 's' }, 'x'],
      },
    });
    expect(cycle).toMatchObject({ headline: 'Good day', sms_body: 'Hi', stats: { leads_qualified: 4 } });
    expect(cycle!.reports).toEqual([{ agent: 'client_success', generated_at: 't', summary: 's' }]);
  });

  it.each([
    ['client_success_agent', 'Client success agent'],
    ['qa', 'Qa'],
    ['', ''],
  ])('agent %j reads %j', (agent, name) => expect(agentName(agent)).toBe(name));

  it.each([
    [1_234_599, '$12,345'],
    ['50000', '$500'],
    [undefined, '$0'],
  ])('%j cents read %j', (cents, text) => expect(dollars(cents, 'en-US')).toBe(text));

  it.each([
    [80, 'green'],
    [79, 'amber'],
    [60, 'amber'],
    [59, 'red'],
  ] as const)('score %i is %s', (score, tone) => expect(scoreTone(score)).toBe(tone));
});

describe('the leads notice', () => {
  it.each([
    [null, null],
    [[], null],
    [['postiz'], null],
    [
      ['maps'],
      'These rows are generated sample data, not real prospects — no maps backend is configured, so business names are invented.',
    ],
    [
      ['skyvern', 'maps'],
      'These rows are generated sample data, not real prospects — no maps backend is configured, so business names are invented — contact names are derived from the business name, not researched.',
    ],
  ])('%j', (stubbed, notice) => expect(sampleDataNotice(stubbed)).toBe(notice));

  it.each([
    [{ stubbed_backends: ['maps', 3] }, ['maps', '3']],
    [{}, null],
    [null, null],
  ])('snapshot %j lists %j', (snapshot, list) => expect(stubbedBackends(snapshot)).toEqual(list));
});

describe('research targets', () => {
  it('sends trimmed targets that have both parts', () => {
    expect(
      runTargets([
        { niche: ' hvac ', city: ' Boulder' },
        { niche: 'roofing', city: ' ' },
        { niche: '', city: 'Aurora' },
      ]),
    ).toEqual([{ niche: 'hvac', city: 'Boulder' }]);
  });

  it('brings the two defaults back when the last row goes', () => {
    const one = removeTarget(DEFAULT_TARGETS, 0);
    expect(one).toEqual([{ niche: 'hvac', city: 'Denver' }]);
    expect(removeTarget(one, 0)).toEqual([
      { niche: 'plumbing', city: 'Denver' },
      { niche: 'hvac', city: 'Denver' },
    ]);
  });
});

describe('artefacts', () => {
  it('reads each list from its reply, and none from a reply of another shape', () => {
    const data = consoleData({ leads: [{ lead_id: 'l' }] }, { items: [] }, { posts: [{}], plan: 'x' }, 'html');
    expect(data).toEqual({ leads: [{ lead_id: 'l' }], steps: [], posts: [{}], plan: [], items: [] });
  });
});

describe('the operator token', () => {
  it('lives in the given storage and is gone after clear', () => {
    const entries = new Map<string, string>();
    const storage = {
      getItem: (key: string) => entries.get(key) ?? null,
      setItem: (key: string, value: string) => void entries.set(key, value),
      removeItem: (key: string) => void entries.delete(key),
    };
    const store = createOperatorTokenStore(() => storage);
    let heard = 0;
    store.subscribe(() => (heard += 1));
    store.setToken('op-1');
    expect(entries.get(OPERATOR_TOKEN_KEY)).toBe('op-1');
    expect(createOperatorTokenStore(() => storage).token()).toBe('op-1');
    store.clear();
    expect([store.token(), entries.has(OPERATOR_TOKEN_KEY), heard]).toEqual([null, false, 2]);
  });
});
