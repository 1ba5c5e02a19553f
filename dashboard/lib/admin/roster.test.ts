import { describe, expect, it } from 'vitest';
import { itRequestsPaths } from '../testing/api-calls';
import { adminApi } from './api';
import { clientNotes, listedClients, readRoster, rosterTiles, wholeDollars } from './roster';

describe('the roster', () => {
  it('counts yellow and red as at risk, and shows the revenue in whole dollars', () => {
    const roster = readRoster({
      available: true,
      clients: [],
      summary: { total: 6, green: 3, yellow: 1, red: 2, total_arr_cents: 1_240_049 },
    });
    expect(rosterTiles(roster.summary!)).toEqual([
      ['Clients', '6'],
      ['Healthy', '3'],
      ['At risk', '3'],
      ['Yearly revenue', '$12,400'],
    ]);
  });

  it.each([
    [{ available: false, clients: [{ business_name: 'A' }] }, 0],
    [{ available: true, clients: [{ business_name: 'A' }, null] }, 1],
    [{ clients: [{ business_name: 'A' }] }, 0],
  ])('%j lists %i businesses', (reply, listed) => expect(listedClients(readRoster(reply))).toHaveLength(listed));

  it('reads a missing summary as none, and fields of the wrong kind as empty', () => {
    const roster = readRoster({ available: true, clients: [{ level: 3, notes: ['late', 4], arr_cents: 'x' }] });
    expect(roster.summary).toBeNull();
    expect(roster.clients[0]).toEqual({ client_id: '', business_name: '', level: '', notes: ['late'], arr_cents: 0 });
  });

  it.each([
    [[], 'No notes yet'],
    [['Late invoices', 'New owner'], 'Late invoices · New owner'],
  ])('notes %j read %j', (notes, line) => {
    expect(clientNotes({ client_id: 'c', business_name: 'B', level: 'green', notes, arr_cents: 0 })).toBe(line);
  });

  it.each([
    [0, '$0'],
    [99, '$1'],
    [120_000_00, '$120,000'],
  ])('%i cents read %j', (cents, text) => expect(wholeDollars(cents)).toBe(text));
});

describe('roster request', () => {
  itRequestsPaths(adminApi, [['roster', (api) => api.roster(), '/v1/dashboard/admin/roster']]);
});
