import { describe, expect, it } from 'vitest';
import {
  canEditMember,
  inviteLine,
  inviteReply,
  inviteState,
  memberDetail,
  membersSubtitle,
  onCallToast,
  roleLabel,
  rotationBody,
  rotationOptionLabel,
  staffOverview,
  type StaffInvite,
  type StaffMember,
} from './staff';

const member = (changes: Partial<StaffMember> = {}): StaffMember => ({
  id: 'm1',
  email: 'ana@shop.co',
  display_name: '',
  phone: '',
  role: 'agent',
  is_you: false,
  on_call: false,
  ...changes,
});

const invite = (changes: Partial<StaffInvite> = {}): StaffInvite => ({
  id: 'i1',
  email: 'new@shop.co',
  role: 'agent',
  is_pending: false,
  revoked_at: null,
  created_at: null,
  expires_at: null,
  ...changes,
});

describe('the staff overview as read', () => {
  it('fills what is missing: empty lists, flags off, the owner number on every day', () => {
    expect(staffOverview(null)).toEqual({
      members: [],
      invites: [],
      on_call_rotation: {
        monday: null,
        tuesday: null,
        wednesday: null,
        thursday: null,
        friday: null,
        saturday: null,
        sunday: null,
      },
    });
  });

  it('keeps the server order, drops entries that are not records, and reads a partial rotation', () => {
    const overview = staffOverview({
      members: [{ id: 'b', email: 'b@x', on_call: true }, 'junk', { id: 'a', email: 'a@x', is_you: true }],
      invites: [{ id: 'i', email: 'i@x', revoked_at: '' }],
      on_call_rotation: { monday: 'b', tuesday: null, sunday: 7 },
    });
    expect(overview.members.map((m) => [m.id, m.on_call, m.is_you])).toEqual([
      ['b', true, false],
      ['a', false, true],
    ]);
    expect(overview.invites[0].revoked_at).toBeNull();
    expect(overview.on_call_rotation).toMatchObject({ monday: 'b', tuesday: null, wednesday: null, sunday: '7' });
  });
});

describe('row texts', () => {
  it.each([
    ['a name and a phone', member({ display_name: 'Ana', phone: '+1555' }), 'ana@shop.co · +1555'],
    ['a name and no phone', member({ display_name: 'Ana' }), 'ana@shop.co · No number for alerts'],
    ['no name, a phone', member({ phone: '+1555' }), '+1555'],
    ['no name, no phone', member(), 'No number for alerts'],
  ])('the line under %s', (_name, m, line) => {
    expect(memberDetail(m)).toBe(line);
  });

  it.each([
    [0, '0 members can sign in.'],
    [1, '1 member can sign in.'],
    [3, '3 members can sign in.'],
  ])('%i members', (count, text) => {
    expect(membersSubtitle(count)).toBe(text);
  });

  it.each([
    ['billing_admin', 'Billing admin'],
    ['read_only', 'Read only'],
    ['owner', 'Owner'],
    ['auditor', 'auditor'],
  ])('the role %s reads %s', (role, label) => {
    expect(roleLabel(role)).toBe(label);
  });

  it.each([
    ['with a phone', member({ phone: '+1' }), 'Ana'],
    ['without a phone', member(), 'Ana (no number)'],
  ])('a rotation choice %s', (_name, m, label) => {
    expect(rotationOptionLabel({ ...m, display_name: 'Ana' })).toBe(label);
  });
});

describe('who may change a member', () => {
  it.each([
    ['owner', member(), true],
    ['owner', member({ is_you: true }), false],
    ['owner', member({ role: 'owner' }), false],
    ['manager', member(), false],
    [null, member(), false],
  ])('a %s viewer', (viewer, m, allowed) => {
    expect(canEditMember(viewer, m)).toBe(allowed);
  });
});

describe('invites', () => {
  it.each([
    ['pending', invite({ is_pending: true }), 'Pending'],
    ['revoked', invite({ revoked_at: '2026-01-01T00:00:00Z' }), 'Revoked'],
    ['used and never revoked', invite(), 'Used'],
  ])('a %s invite', (_name, i, state) => {
    expect(inviteState(i)).toBe(state);
  });

  it('tells when it was sent, its role and when it runs out', () => {
    const now = Date.parse('2026-03-10T12:00:00Z');
    const line = inviteLine(
      invite({ role: 'billing_admin', created_at: '2026-03-09T12:00:00Z', expires_at: '2026-03-16T12:00:00Z' }),
      now,
    );
    expect(line).toBe('Invited 1 day ago · Billing admin · expires in 6 days');
  });

  it.each([
    [
      { email_sent: true, accept_url: 'https://x/invite/1' },
      { email_sent: true, accept_url: 'https://x/invite/1' },
    ],
    [
      { email_sent: 'yes', accept_url: '/invite/2' },
      { email_sent: false, accept_url: '/invite/2' },
    ],
    [null, { email_sent: false, accept_url: '' }],
  ])('the reply %j', (reply, read) => {
    expect(inviteReply(reply)).toEqual(read);
  });
});

describe('the rotation body', () => {
  it('names all seven days, the owner number as null', () => {
    expect(rotationBody({ monday: 'm1', tuesday: '', friday: null, sunday: 'm2' })).toEqual({
      monday: 'm1',
      tuesday: null,
      wednesday: null,
      thursday: null,
      friday: null,
      saturday: null,
      sunday: 'm2',
    });
  });
});

describe('the on-call toast', () => {
  it.each([
    [member({ display_name: 'Ana', phone: '+1' }), true, 'On call', 'Alerts now go to Ana.'],
    [member(), true, 'On call', 'ana@shop.co has no number yet, so alerts still go to the owner.'],
    [member(), false, 'Off call', 'Alerts go back to the owner unless someone else is on call.'],
  ])('%#', (m, on, title, description) => {
    expect(onCallToast(m, on)).toEqual({ kind: 'success', title, description });
  });
});
