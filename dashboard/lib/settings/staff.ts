// The staff overview as the staff screen shows it: members, invites and the weekly on-call rotation, with the
// texts each row is built from.
import { ROLE_LABELS, type StaffRole } from '../auth/roles';
import { relativeTime } from '../format';

export const STAFF_KEY = '/v1/dashboard/staff';

/** The roles an invite or a role change may give, in the order offered; never `owner`. */
export const ASSIGNABLE_ROLES = [
  'manager',
  'agent',
  'billing_admin',
  'read_only',
] as const satisfies readonly StaffRole[];
export type AssignableRole = (typeof ASSIGNABLE_ROLES)[number];

export const WEEKDAYS = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday'] as const;
export type Weekday = (typeof WEEKDAYS)[number];
/** Who covers each weekday: a member id, or null for the owner's number. */
export type Rotation = Record<Weekday, string | null>;

export interface StaffMember {
  id: string;
  email: string;
  display_name: string;
  phone: string;
  role: string;
  is_you: boolean;
  on_call: boolean;
}

export interface StaffInvite {
  id: string;
  email: string;
  role: string;
  is_pending: boolean;
  revoked_at: string | null;
  created_at: string | null;
  expires_at: string | null;
}

export interface StaffOverview {
  members: StaffMember[];
  invites: StaffInvite[];
  on_call_rotation: Rotation;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');
const stamp = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);
const objects = (value: unknown) => (Array.isArray(value) ? value.filter(isObject) : []);

/** A rotation of the owner's number on every day. */
export const emptyRotation = (): Rotation => Object.fromEntries(WEEKDAYS.map((day) => [day, null])) as Rotation;

/** Missing lists are empty, missing flags off, a missing or partial rotation falls back to the owner's number. */
export function staffOverview(value: unknown): StaffOverview {
  const o = isObject(value) ? value : {};
  const rotation = isObject(o.on_call_rotation) ? o.on_call_rotation : {};
  return {
    members: objects(o.members).map((m) => ({
      id: text(m.id),
      email: text(m.email),
      display_name: text(m.display_name),
      phone: text(m.phone),
      role: text(m.role),
      is_you: m.is_you === true,
      on_call: m.on_call === true,
    })),
    invites: objects(o.invites).map((i) => ({
      id: text(i.id),
      email: text(i.email),
      role: text(i.role),
      is_pending: i.is_pending === true,
      revoked_at: stamp(i.revoked_at),
      created_at: stamp(i.created_at),
      expires_at: stamp(i.expires_at),
    })),
    on_call_rotation: Object.fromEntries(WEEKDAYS.map((day) => [day, text(rotation[day]) || null])) as Rotation,
  };
}

/** The label of a role; an unknown role shows its raw text. */
export const roleLabel = (role: string) => ROLE_LABELS[role as StaffRole] ?? role;

export const memberName = (member: Pick<StaffMember, 'display_name' | 'email'>) => member.display_name || member.email;

/** The line under a member's name: the e-mail when a display name exists, then the alert number. */
export function memberDetail(member: StaffMember): string {
  const phone = member.phone || 'No number for alerts';
  return member.display_name ? `${member.email} · ${phone}` : phone;
}

export const membersSubtitle = (count: number) => `${count} ${count === 1 ? 'member' : 'members'} can sign in.`;

/** The owner changes roles and removes people, except on their own row and on any owner's. */
export const canEditMember = (viewerRole: string | null | undefined, member: StaffMember) =>
  viewerRole === 'owner' && !member.is_you && member.role !== 'owner';

export type InviteState = 'Pending' | 'Revoked' | 'Used';

export function inviteState(invite: StaffInvite): InviteState {
  if (invite.is_pending) return 'Pending';
  return invite.revoked_at !== null ? 'Revoked' : 'Used';
}

export function inviteLine(invite: StaffInvite, now: number = Date.now()): string {
  return `Invited ${relativeTime(invite.created_at, now)} · ${roleLabel(invite.role)} · expires ${relativeTime(invite.expires_at, now)}`;
}

/** The rotation's choice for a member in a day's select: the name, marked when alerts cannot reach them. */
export const rotationOptionLabel = (member: StaffMember) =>
  member.phone ? memberName(member) : `${memberName(member)} (no number)`;

/** The PUT body's weekdays: all seven, each a member id or null for the owner's number. */
export const rotationBody = (rotation: Partial<Rotation>): Rotation =>
  Object.fromEntries(WEEKDAYS.map((day) => [day, rotation[day] || null])) as Rotation;

export function onCallToast(member: StaffMember, nowOnCall: boolean) {
  const name = memberName(member);
  if (!nowOnCall) {
    return {
      kind: 'success',
      title: 'Off call',
      description: 'Alerts go back to the owner unless someone else is on call.',
    } as const;
  }
  return {
    kind: 'success',
    title: 'On call',
    description: member.phone
      ? `Alerts now go to ${name}.`
      : `${name} has no number yet, so alerts still go to the owner.`,
  } as const;
}

export interface InviteReply {
  email_sent: boolean;
  accept_url: string;
}

export function inviteReply(value: unknown): InviteReply {
  const o = isObject(value) ? value : {};
  return { email_sent: o.email_sent === true, accept_url: text(o.accept_url) };
}
