// What the account menu shows of the signed-in person. The user record comes from the service or from storage and
// is not checked field by field, so every field is read as text or as absent: a number or an object in a name
// field must never take the dashboard down.
import { relativeTime } from '../format';
import { trimmedText } from '../offline/json';
import { emailInitials } from '../workspace/business-name';
import { roleLabel } from './nav';

export interface AccountMenuFields {
  /** The display name, else the e-mail address, else "Signed in". */
  name: string;
  /** The role's label ("Owner" when none is known). */
  role: string;
  /** " · Joined " and how long ago, when the record says when. */
  joined: string;
  /** The avatar's letters. */
  initials: string;
}

export function accountMenuFields(user: Record<string, unknown> | null | undefined, now = Date.now()) {
  const field = (key: string) => trimmedText(user?.[key]) ?? undefined;
  const email = field('email');
  const createdAt = field('created_at');
  return {
    name: field('display_name') ?? email ?? 'Signed in',
    role: roleLabel(user?.role),
    joined: createdAt ? ` · Joined ${relativeTime(createdAt, now)}` : '',
    initials: emailInitials(email),
  } satisfies AccountMenuFields;
}
