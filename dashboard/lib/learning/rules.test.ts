import { describe, expect, it } from 'vitest';
import {
  categoryLabel,
  decisionBody,
  decisionToast,
  emptyPendingText,
  lastRunLine,
  pendingSuggestions,
  recentlyDecided,
  scanDescription,
  statusLabel,
  suggestionLine,
} from './rules';

describe('weekly learning', () => {
  it.each([
    ['hours', 'Hours'],
    ['service', 'Service'],
    ['handoff', 'Handoff'],
    ['faq', 'FAQ'],
    ['constructor', 'FAQ'],
    [undefined, 'FAQ'],
  ])('category %j reads %s', (category, label) => expect(categoryLabel(category)).toBe(label));

  it.each([
    ['accepted', 'Accepted'],
    ['dismissed', 'Dismissed'],
    ['auto_applied', 'Auto-applied FAQ'],
    ['pending', 'Waiting for you'],
    [null, 'Waiting for you'],
  ])('status %j reads %s', (status, label) => expect(statusLabel(status)).toBe(label));

  it.each([
    [{ id: 'a', confidence: 0.876, evidence_count: 1 }, 'FAQ · 1 example · 88% confidence'],
    [{ id: 'a', category: 'hours', confidence: 0.5, evidence_count: 3 }, 'Hours · 3 examples · 50% confidence'],
    [{ id: 'a', category: 'service' }, 'Service · 0 examples · 0% confidence'],
  ])('%j is summed up as %s', (item, line) => expect(suggestionLine(item)).toBe(line));

  it.each([
    [{ status: 'ran', created: 1 }, 'Queued 1 suggestion.'],
    [{ status: 'ran', created: 0 }, 'Queued 0 suggestions.'],
    [{ status: 'ran', created: 4 }, 'Queued 4 suggestions.'],
    [{ status: 'not_due' }, 'Already ran this ISO week.'],
    [{ status: 'disabled' }, 'Turn weekly learning on first.'],
    [null, 'Turn weekly learning on first.'],
  ])('a scan answered %j says %s', (reply, text) => expect(scanDescription(reply)).toBe(text));

  it.each([
    [{ last_ran_at: '2026-03-09T14:00:00Z', due: false }, 'Last run Mar 9, 2026, 2:00 PM.'],
    [{ last_ran_at: null, due: true }, 'Not run yet. Due this week.'],
    [{}, 'Not run yet.'],
  ])('the run line of %j is %s', (state, line) => expect(lastRunLine(state, 'UTC')).toBe(line));

  it('splits pending suggestions from the first eight decided ones, in reply order', () => {
    const suggestions = [
      { id: 'p1', status: 'pending' },
      ...Array.from({ length: 10 }, (_, index) => ({ id: `d${index}`, status: 'accepted' })),
      { id: 'p2', status: 'pending' },
    ];
    expect(pendingSuggestions({ suggestions }).map((item) => item.id)).toEqual(['p1', 'p2']);
    expect(recentlyDecided({ suggestions }).map((item) => item.id)).toEqual([
      'd0',
      'd1',
      'd2',
      'd3',
      'd4',
      'd5',
      'd6',
      'd7',
    ]);
  });

  it('sends the edited text only with an edit, and titles the toast with the returned status', () => {
    expect(decisionBody('accept')).toEqual({ action: 'accept' });
    expect(decisionBody('edit', 'New words')).toEqual({ action: 'edit', edited_text: 'New words' });
    expect(decisionToast('dismiss', { status: 'dismissed' })).toEqual({
      kind: 'info',
      title: 'Dismissed',
      description: "That suggestion was not saved to Ruvo's knowledge.",
    });
    expect(decisionToast('edit', { status: 'accepted' }).kind).toBe('success');
  });

  it('names turning learning on when it is off', () => {
    expect(emptyPendingText(false)).toMatch(/^Turn weekly self-learning on/);
    expect(emptyPendingText(true)).toMatch(/Caller claims are ignored\.$/);
  });
});
