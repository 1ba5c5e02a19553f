// Staff members and invites. The owner is implicit: shown first, never stored as a member.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import type { LocalBffDocument } from '../document';
import { asList, asObject, isPlainObject, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

export const STAFF_ROLES = ['manager', 'agent', 'billing_admin', 'read_only'] as const;
const INVITE_HOURS = 168;
const INVITE_SESSION_HOURS = 720;
const MIN_PASSWORD = 8;
/** Sessions handed out to accepted invites carry this prefix and the member's id. */
const LOCAL_SESSION_PREFIX = 'local-staff-session.';

interface StaffRecord {
  members: JsonObject[];
  invites: JsonObject[];
}

function readStaff(doc: LocalBffDocument): StaffRecord {
  const staff = asObject(doc.staff);
  return { members: asList(staff.members).filter(isPlainObject), invites: asList(staff.invites).filter(isPlainObject) };
}

const isRole = (value: unknown): value is (typeof STAFF_ROLES)[number] =>
  (STAFF_ROLES as readonly unknown[]).includes(value);
const sameEmail = (a: unknown, b: unknown) =>
  typeof a === 'string' && typeof b === 'string' && a.toLowerCase() === b.toLowerCase();

/** The owner's address: the identity's e-mail, else its user name, else a placeholder of the workspace. */
function ownerEmail(context: BackendContext, doc: LocalBffDocument): string {
  const identity = context.readIdentity();
  return identity.email ?? identity.username ?? `owner@${doc.client_id}.local`;
}

function invitePending(invite: JsonObject, nowMs: number): boolean {
  return invite.revoked_at == null && invite.consumed_at == null && Date.parse(String(invite.expires_at)) > nowMs;
}

export function listStaff(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const { members, invites } = readStaff(doc);
  const owner = ownerEmail(context, doc);
  const nowMs = context.times.nowMs();
  const created = (invite: JsonObject) => String(invite.created_at ?? '');
  return {
    members: [
      { id: 'owner', email: owner, role: 'owner', created_at: doc.generated_at, disabled: false, is_you: true },
      ...members.map((member) => ({ ...member, is_you: member.email === owner })),
    ],
    invites: [...invites]
      .sort((a, b) => (created(a) < created(b) ? 1 : created(a) > created(b) ? -1 : 0))
      .map((invite) => ({ ...invite, is_pending: invitePending(invite, nowMs) })),
  };
}

export function inviteStaff(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const email = (trimmedText(body.email) ?? '').toLowerCase();
  if (email === '' || !email.includes('@')) context.refuse('Provide a valid email address to invite.');
  const role = isRole(body.role) ? body.role : 'agent';
  const doc = context.documents.loadDocument();
  const staff = readStaff(doc);
  const owner = ownerEmail(context, doc);
  if (sameEmail(owner, email) || staff.members.some((member) => sameEmail(member.email, email))) {
    context.refuse(`${email} is already a member of this workspace.`);
  }
  const invite: JsonObject = {
    id: context.ids.inviteId(),
    email,
    role,
    created_at: context.times.nowIso(),
    expires_at: context.times.hoursFromNow(INVITE_HOURS),
    revoked_at: null,
    consumed_at: null,
    invited_by_email: owner,
  };
  context.documents.patchDocument('staff', { invites: [...staff.invites, invite] });
  return { invite, accept_url: `/invite/${invite.id}`, email_sent: false };
}

export function checkInvite(context: BackendContext, _request: LocalRequest, [token]: readonly string[]) {
  const id = token.trim();
  if (id === '') return { valid: false, reason: 'missing_token' };
  const doc = context.documents.loadDocument();
  const invite = readStaff(doc).invites.find((candidate) => candidate.id === id);
  if (!invite) return { valid: false, reason: 'unknown' };
  if (invite.consumed_at != null) return { valid: false, reason: 'consumed' };
  if (invite.revoked_at != null) return { valid: false, reason: 'revoked' };
  if (!(Date.parse(String(invite.expires_at)) > context.times.nowMs())) return { valid: false, reason: 'expired' };
  return {
    valid: true,
    email: invite.email,
    role: invite.role,
    client_id: doc.client_id,
    client_name: trimmedText(asObject(doc.settings).business_name) ?? 'your workspace',
    invited_by_email: invite.invited_by_email,
    expires_at: invite.expires_at,
  };
}

/** The password is only checked for length: offline there is no account to keep it in. */
export function acceptInvite(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const token = trimmedText(body.token);
  if (token === null) context.refuse('This invite link is incomplete. Ask for a new one.');
  if (typeof body.password !== 'string' || body.password.length < MIN_PASSWORD) {
    context.refuse('Password must be at least 8 characters.');
  }
  const doc = context.documents.loadDocument();
  const staff = readStaff(doc);
  const invite = staff.invites.find((candidate) => candidate.id === token);
  if (!invite) context.refuse('This invite link is invalid or has already been used.');
  if (invite.consumed_at != null) context.refuse('This invite has already been used. Sign in instead.');
  if (invite.revoked_at != null) context.refuse('This invite was cancelled. Ask your teammate for a new one.');
  if (!(Date.parse(String(invite.expires_at)) > context.times.nowMs())) {
    context.refuse('This invite has expired. Ask your teammate for a fresh link.');
  }
  const now = context.times.nowIso();
  const member = {
    id: context.ids.staffMemberId(),
    email: invite.email,
    role: invite.role,
    created_at: now,
    disabled: false,
  };
  context.documents.patchDocument('staff', {
    members: [...staff.members, member],
    invites: staff.invites.map((candidate) =>
      candidate.id === token ? { ...candidate, consumed_at: now } : candidate,
    ),
  });
  return {
    session_token: `${LOCAL_SESSION_PREFIX}${member.id}`,
    expires_at: context.times.hoursFromNow(INVITE_SESSION_HOURS),
    user: { id: member.id, email: member.email, role: member.role, client_id: doc.client_id },
  };
}

export function revokeInvite(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const staff = readStaff(context.documents.loadDocument());
  const invite = staff.invites.find((candidate) => candidate.id === id);
  if (!invite) context.refuse(`Invite ${id} not found.`);
  if (invite.revoked_at == null) {
    const now = context.times.nowIso();
    context.documents.patchDocument('staff', {
      invites: staff.invites.map((candidate) => (candidate.id === id ? { ...candidate, revoked_at: now } : candidate)),
    });
  }
  return { ok: true };
}

function findMember(context: BackendContext, staff: StaffRecord, id: string, ownerText: string): JsonObject {
  const member = staff.members.find((candidate) => candidate.id === id);
  if (!member) context.refuse(id === 'owner' ? ownerText : `Staff member ${id} not found.`);
  return member;
}

export function changeRole(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const role = asObject(request.body).role;
  if (!isRole(role)) context.refuse('Invalid role -- use manager | agent | billing_admin | read_only.');
  const staff = readStaff(context.documents.loadDocument());
  findMember(context, staff, id, "The owner role can't be changed.");
  context.documents.patchDocument('staff', {
    members: staff.members.map((member) => (member.id === id ? { ...member, role } : member)),
  });
  return { ok: true };
}

export function removeMember(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const staff = readStaff(context.documents.loadDocument());
  findMember(context, staff, id, 'The owner cannot be removed from their own workspace.');
  context.documents.patchDocument('staff', { members: staff.members.filter((member) => member.id !== id) });
  return { ok: true };
}

export const staffRoutes: BackendArea = {
  people: [
    route('GET', `${D}/staff`, listStaff),
    route('POST', `${D}/staff/invite`, inviteStaff),
    route('GET', `${D}/invites/<token>`, checkInvite),
    route('POST', `${D}/invites/accept`, acceptInvite),
    route('POST', `${D}/staff/invite/<id>/revoke`, revokeInvite),
    route('PATCH', `${D}/staff/<id>`, changeRole),
    route('DELETE', `${D}/staff/<id>`, removeMember),
  ],
};
