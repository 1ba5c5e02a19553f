import { describe, expect, it } from 'vitest';
import {
  bucketOf,
  bulkUpdatedText,
  canTakeOver,
  emptyCase,
  exportFilters,
  listHeading,
  offersMine,
  roleKicker,
  rowLine,
  rowName,
  rowTitle,
  rowTone,
} from './list';
import { conversationsPath } from './paths';
import type { ConversationRow } from './types';

const row = (fields: Partial<ConversationRow>): ConversationRow => ({ id: 'c1', ...fields });

describe('conversation rows', () => {
  it.each([
    [{ emergency: true, needs_attention: true, status: 'completed' }, 'crit', 'Emergency', true],
    [{ needs_attention: true, status: 'completed' }, 'warn', 'Needs you', true],
    [{ status: 'active' }, 'info', 'Ruvo handling', true],
    [{ status: 'completed' }, 'brass', 'Done', false],
    [{ status: 'archived' }, 'info', 'Done', false],
    [{}, 'info', 'Done', false],
    [{ status: 'active', mode: 'human' }, 'info', 'Ruvo handling', false],
    [{ emergency: true, mode: 'human' }, 'crit', 'Emergency', false],
    [{ needs_attention: true, mode: 'auto' }, 'warn', 'Needs you', true],
  ] as const)('%j has the %s tone, reads %j, offers Take over: %s', (fields, tone, label, takeOver) => {
    expect(rowTone(row(fields))).toEqual({ tone, label });
    expect(canTakeOver(row(fields))).toBe(takeOver);
  });

  it.each([
    [{ customer_name: 'Ada', summary: 'Leak', preview: 'hi' }, 'Ada', 'Ada', 'Leak'],
    [{ customer_name: null, preview: 'hi' }, 'Customer', 'customer', 'hi'],
    [{ summary: '', preview: null }, 'Customer', 'customer', 'Conversation in progress'],
  ])('%j is titled %j, named %j, second line %j', (fields, title, name, line) => {
    expect(rowTitle(row(fields))).toBe(title);
    expect(rowName(row(fields))).toBe(name);
    expect(rowLine(row(fields))).toBe(line);
  });
});

describe('list header', () => {
  it.each([
    ['all', 'owner', false, 12, 'All conversations · 12'],
    ['all', 'manager', false, undefined, 'All conversations · 0'],
    ['all', 'owner', true, 3, 'Your jobs · 3'],
    ['all', 'agent', false, 3, 'Your jobs · 3'],
    ['attention', 'owner', false, 0, 'Needs you · 0'],
    ['sms', 'agent', true, 2, 'SMS · 2'],
    ['done', 'owner', false, 9, 'Done · 9'],
  ] as const)('%s for %s (mine %s, total %j) reads %j', (bucket, role, mine, total, heading) =>
    expect(listHeading(bucket, role, mine, total)).toBe(heading),
  );

  it.each([
    ['owner', 'Every word Ruvo is saying to your customers right now.'],
    ['manager', 'Every word Ruvo is saying to your customers right now.'],
    ['agent', 'Your jobs, and anything still unclaimed.'],
    [undefined, 'Your jobs, and anything still unclaimed.'],
  ] as const)('kicker for %s', (role, kicker) => expect(roleKicker(role)).toBe(kicker));

  it.each([
    [undefined, false],
    [1, false],
    [2, true],
    ['3', false],
  ])('staff count %j offers Mine: %s', (count, offered) => expect(offersMine(count)).toBe(offered));

  it.each([
    [0, '0 conversations updated'],
    [1, '1 conversation updated'],
    [7, '7 conversations updated'],
    [undefined, '0 conversations updated'],
  ])('bulk reply %j reads %j', (updated, text) => expect(bulkUpdatedText(updated)).toBe(text));

  it.each([
    ['  ', 'sms', 'sms'],
    ['ab', 'sms', 'search'],
    ['', 'all', 'none'],
  ] as const)('search %j in %s shows the %s empty state', (q, bucket, kind) => expect(emptyCase(q, bucket)).toBe(kind));

  it.each([
    ['sms', 'sms'],
    ['bogus', 'all'],
    [null, 'all'],
  ])('bucket %j reads as %s', (value, bucket) => expect(bucketOf(value)).toBe(bucket));
});

describe('list requests', () => {
  it.each([
    [{ q: '', bucket: 'all', mine: false, offset: 0 }, '/v1/dashboard/conversations?bucket=all&limit=50&offset=0'],
    [
      { q: 'a b&c', bucket: 'sms', mine: true, offset: 100 },
      '/v1/dashboard/conversations?q=a%20b%26c&bucket=sms&scope=mine&limit=50&offset=100',
    ],
  ])('%j asks for %s', (filter, path) => expect(conversationsPath(filter)).toBe(path));

  it.each([
    ['', 'all', false, undefined, { q: '', bucket: '', scope: '' }],
    ['leak', 'done', true, ['c1', 'c2'], { q: 'leak', bucket: 'done', scope: 'mine', ids: 'c1,c2' }],
  ] as const)('export of %j in %s (mine %s, ids %j)', (q, bucket, mine, ids, filters) =>
    expect(exportFilters(q, bucket, mine, ids)).toEqual(filters),
  );
});
