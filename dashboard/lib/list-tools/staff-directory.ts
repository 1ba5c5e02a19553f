// The staff directory the assignee pickers offer: one cached copy for every picker on every screen.

export const STAFF_DIRECTORY_KEY = 'staff-directory';

export interface StaffDirectoryMember {
  id: string;
  display_name: string;
  email: string;
  on_call: boolean;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The members of a directory reply that carry an id. */
export function directoryMembers(reply: unknown): StaffDirectoryMember[] {
  const members = isRecord(reply) && Array.isArray(reply.members) ? reply.members : [];
  return members.flatMap((member) =>
    isRecord(member) && typeof member.id === 'string' && member.id !== ''
      ? [
          {
            id: member.id,
            display_name: text(member.display_name),
            email: text(member.email),
            on_call: member.on_call === true,
          },
        ]
      : [],
  );
}

/** "Ada", "bea@example.com (on call)". */
export const memberLabel = (member: StaffDirectoryMember) =>
  `${member.display_name || member.email}${member.on_call ? ' (on call)' : ''}`;
