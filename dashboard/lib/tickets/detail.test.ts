import { describe, expect, it } from 'vitest';
import {
  approvesCallerMessage,
  callHref,
  copyLinkOf,
  copyOutLine,
  noteLines,
  showsCopyOut,
  ticketFacts,
} from './detail';
import { ticket } from '../testing/ticket';

const at = (iso: string) => `at ${iso}`;

describe('copy-out line', () => {
  it.each([
    ['synced', 'Zendesk', 'Copied to Zendesk.'],
    ['pending', null, 'Copying to your ticketing system…'],
    ['failed', 'Jira', "Couldn't copy this ticket to Jira. It's still in Ruvo."],
    ['skipped_shadow', 'Jira', 'Watch-first mode: Ruvo recorded this copy but did not send it.'],
    ['later', 'Jira', ''],
  ])('%s with %j reads %j', (status, provider, line) => expect(copyOutLine(status, provider)).toBe(line));

  it.each([
    [null, false],
    ['none', false],
    ['failed', true],
  ])('status %j shows the block: %s', (status, shown) => {
    expect(showsCopyOut(ticket({ sync_status: status }))).toBe(shown);
  });
});

describe('caller message approval', () => {
  it.each([
    ['owner', 'pending', true],
    ['manager', 'pending', true],
    ['agent', 'pending', false],
    [undefined, 'pending', false],
    ['owner', 'sent', false],
  ] as const)('%s with %s approves: %s', (role, status, shown) => {
    expect(approvesCallerMessage(role, ticket({ caller_notify_status: status }))).toBe(shown);
  });
});

describe('facts and history', () => {
  it.each<[Parameters<typeof ticket>[0], string[]]>([
    [{}, ['Unknown', '', 'Not yet', 'Still open']],
    [
      { contact_phone: '555', created_at: 'c', first_response_at: 'f', resolved_at: 'r' },
      ['555', 'at c', 'at f', 'at r'],
    ],
    [{ contact_name: 'Ann', contact_phone: '555' }, ['Ann', '', 'Not yet', 'Still open']],
  ])('%j', (fields, values) => {
    const facts = ticketFacts(ticket(fields), at);
    expect(facts.map(([label]) => label)).toEqual(['Caller', 'Opened', 'First response', 'Resolved']);
    expect(facts.map(([, value]) => value)).toEqual(values);
  });

  it.each([
    [{ body: 'Called back', from_value: 'a', to_value: 'b' }, 'Called back'],
    [{ body: '', from_value: 'open', to_value: 'waiting' }, 'open → waiting'],
    [{ body: '', from_value: null, to_value: 'u1' }, ' → u1'],
  ])('%j reads %j', (fields, text) => {
    const note = { id: 'n', kind: 'status', created_at: 'now', ...fields };
    expect(noteLines(note, at)).toEqual({ heading: 'status · at now', text });
  });
});

describe('the outside copy link', () => {
  it.each([
    ['https://acme.zendesk.com/agent/tickets/9', 'https://acme.zendesk.com/agent/tickets/9'],
    ['http://helpdesk.local/t/9', 'http://helpdesk.local/t/9'],
    ['javascript:alert(1)', null],
    ['file:///etc/passwd', null],
    ['not a url', null],
    [null, null],
  ])('%j links to %j', (url, link) => expect(copyLinkOf(url)).toBe(link));
});

describe('the call link', () => {
  it('carries the call id encoded in the query', () => {
    expect(callHref('CA 1&x')).toBe('/dashboard/calls?sid=CA%201%26x');
  });
});
