import { describe, expect, it } from 'vitest';
import { directoryMembers, memberLabel } from './staff-directory';

describe('staff directory', () => {
  it('keeps the members with an id, each field in its kind', () => {
    expect(
      directoryMembers({
        members: [
          { id: 'u1', display_name: 'Ada', email: 'ada@x.com', on_call: true },
          { id: '', display_name: 'Nobody' },
          { display_name: 'No id' },
          null,
          { id: 'u2', display_name: null, email: 'bea@x.com', on_call: 'yes' },
        ],
      }),
    ).toEqual([
      { id: 'u1', display_name: 'Ada', email: 'ada@x.com', on_call: true },
      { id: 'u2', display_name: '', email: 'bea@x.com', on_call: false },
    ]);
    expect(directoryMembers(null)).toEqual([]);
  });

  it.each([
    [{ id: 'u1', display_name: 'Ada', email: 'ada@x.com', on_call: true }, 'Ada (on call)'],
    [{ id: 'u2', display_name: '', email: 'bea@x.com', on_call: false }, 'bea@x.com'],
  ])('%j is offered as %j', (member, label) => expect(memberLabel(member)).toBe(label));
});
