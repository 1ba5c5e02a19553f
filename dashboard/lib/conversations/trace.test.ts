import { describe, expect, it } from 'vitest';
import { confidenceView, readTrace, toolIcon } from './trace';

describe('reply trace', () => {
  it('reads every field in its kind', () => {
    const trace = readTrace({
      decision: 'Offered Tuesday 9 AM',
      confidence: 0.82,
      intent: 'book_appointment',
      intent_evidence: ['Can you come Tuesday?', 4],
      sentiment: 'calm',
      signals: ['returning', { x: 1 }],
      tools: [
        {
          id: 't1',
          name: 'calendar_lookup',
          label: 'Checked the calendar',
          result: '3 slots',
          ok: false,
          latency_ms: 120,
        },
        'x',
      ],
      alternatives: [{ option: 'Wednesday', reason: 'Later' }, { reason: 'no option' }],
      constraints: ['No prices quoted', null],
      model: 'ruvo-1',
      latency_ms: 840,
    });
    expect(trace).toEqual({
      decision: 'Offered Tuesday 9 AM',
      confidence: 0.82,
      intent: 'book appointment',
      intent_evidence: ['Can you come Tuesday?'],
      sentiment: 'calm',
      urgency: null,
      signals: ['returning'],
      tools: [
        {
          id: 't1',
          name: 'calendar_lookup',
          label: 'Checked the calendar',
          result: '3 slots',
          failed: true,
          latency_ms: 120,
        },
      ],
      alternatives: [{ option: 'Wednesday', reason: 'Later' }],
      constraints: ['No prices quoted'],
      model: 'ruvo-1',
      latency_ms: 840,
      notRecorded: false,
    });
  });

  it.each([
    [null, true],
    [{}, true],
    [{ confidence: 0.9, model: 'x' }, true],
    [{ decision: 5, intent: [], tools: 'x' }, true],
    [{ intent: 'quote' }, false],
    [{ tools: [{ name: 'kb_search' }] }, false],
  ])('%j is not recorded: %s', (value, notRecorded) => expect(readTrace(value).notRecorded).toBe(notRecorded));

  it.each([
    [{}, false],
    [{ ok: true }, false],
    [{ ok: false }, true],
    [{ ok: 'false' }, false],
  ])('tool %j failed: %s', (tool, failed) => expect(readTrace({ tools: [tool] }).tools[0].failed).toBe(failed));

  it.each([
    [1.3, 100, 'high'],
    [0.8, 80, 'high'],
    [0.799, 80, 'middle'],
    [0.55, 55, 'middle'],
    [0.549, 55, 'low'],
    [-0.2, 0, 'low'],
  ])('confidence %j shows %j%% in the %s band', (value, percent, band) =>
    expect(confidenceView(value)).toEqual({ percent, band }),
  );

  it.each([
    ['calendar_offer', 'calendar'],
    ['knowledge_base', 'search'],
    ['customer_lookup', 'database'],
    ['phone_dispatch', 'phone'],
    ['policy_check', 'shield'],
    ['classifier', 'brain'],
    ['toString', 'sparkles'],
    ['', 'sparkles'],
  ])('tool %j has the %s icon', (name, icon) => expect(toolIcon(name)).toBe(icon));
});
