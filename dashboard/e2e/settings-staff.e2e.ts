import type { BrowserContext } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const STAFF = '/v1/dashboard/staff';
const HOUR_MS = 3_600_000;
const at = (hours: number) => new Date(Date.now() + hours * HOUR_MS).toISOString();

const MEMBERS = [
  { id: 'u1', email: 'bob@example.com', display_name: 'Bob', phone: '+13035550100', role: 'owner', is_you: true },
  { id: 'm/2', email: 'ana@example.com', display_name: 'Ana', phone: '', role: 'agent', on_call: true },
  { id: 'm3', email: 'cy@example.com', display_name: '', phone: '+13035550103', role: 'manager' },
  { id: 'm4', email: 'dee@example.com', display_name: 'Dee', phone: '', role: 'owner' },
];
const INVITES = [
  {
    id: 'i/1',
    email: 'new@example.com',
    role: 'billing_admin',
    is_pending: true,
    created_at: at(-2),
    expires_at: at(160),
  },
  { id: 'i2', email: 'gone@example.com', role: 'agent', is_pending: false, revoked_at: at(-30), created_at: at(-50) },
  { id: 'i3', email: 'used@example.com', role: 'read_only', is_pending: false, revoked_at: null, created_at: at(-90) },
];

function serveStaff(overview: Record<string, unknown> = { members: MEMBERS, invites: INVITES }) {
  let current = overview;
  harness.api.on('GET', STAFF, () => ({ json: current }));
  return (next: Record<string, unknown>) => {
    current = next;
  };
}

/** A clipboard that records what the page writes, so the test reads it back. */
const recordClipboard = async (context: BrowserContext) => {
  await context.addInitScript(() => {
    const copied: string[] = [];
    (window as unknown as { copied: string[] }).copied = copied;
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: async (text: string) => void copied.push(text) },
    });
  });
};

const rowOf = (page: import('playwright-core').Page, id: string) => page.locator(`li[data-member="${id}"]`);

describe('the staff access screen', () => {
  it('lists the team with who may be changed, changes a role, removes a teammate and flips on call', async () => {
    serveStaff();
    harness.api.on('PATCH', `${STAFF}/m%2F2`, { json: { ok: true } });
    harness.api.on('DELETE', `${STAFF}/m%2F2`, { json: { ok: true } });
    harness.api.on('POST', `${STAFF}/m%2F2/on-call`, { json: { ok: true } });
    harness.api.on('POST', `${STAFF}/m3/on-call`, { status: 500, json: { detail: 'Pager is down' } });
    const { page } = await openSettingsScreen(harness, 'staff');
    expect(await page.getByText('4 members can sign in.').count()).toBe(1);

    const you = rowOf(page, 'u1');
    expect(await you.innerText()).toContain('You');
    expect(await you.innerText()).toContain('bob@example.com · +13035550100');
    expect(await you.locator('select').count()).toBe(0);
    expect(await rowOf(page, 'm4').locator('select').count()).toBe(0);
    expect(await rowOf(page, 'm4').getByRole('button', { name: 'Remove dee@example.com' }).count()).toBe(0);
    expect(await rowOf(page, 'm3').innerText()).toContain('+13035550103');
    expect(await rowOf(page, 'm4').innerText()).toContain('dee@example.com · No number for alerts');
    const ana = rowOf(page, 'm/2');
    expect(await ana.locator('[data-badge=warn]').textContent()).toBe('No number');

    const role = page.getByLabel('Role for ana@example.com');
    expect(await role.locator('option').allTextContents()).toEqual(['Manager', 'Agent', 'Billing admin', 'Read only']);
    await role.selectOption('manager');
    expect(await toastTitled(page, 'Role updated')).toMatchObject({
      kind: 'success',
      description: 'ana@example.com is now a Manager.',
    });
    expect(bodiesOf(harness, 'PATCH', `${STAFF}/m%2F2`)).toEqual([{ role: 'manager' }]);

    await ana.getByRole('button', { name: 'On call' }).click();
    expect(await toastTitled(page, 'Off call')).toMatchObject({
      description: 'Alerts go back to the owner unless someone else is on call.',
    });
    expect(bodiesOf(harness, 'POST', `${STAFF}/m%2F2/on-call`)).toEqual([{ on_call: false }]);
    await rowOf(page, 'm3').getByRole('button', { name: 'Off call' }).click();
    expect(await toastTitled(page, "Couldn't change who is on call")).toMatchObject({
      kind: 'error',
      description: 'Pager is down',
    });

    const reads = countOf(harness, 'GET', STAFF);
    await page.getByRole('button', { name: 'Remove ana@example.com' }).click();
    const dialog = page.getByRole('dialog', { name: 'Remove this teammate?' });
    expect(await dialog.innerText()).toContain('ana@example.com will lose access immediately.');
    await dialog.getByRole('button', { name: 'Remove' }).click();
    expect(await toastTitled(page, 'Removed')).toMatchObject({
      description: 'ana@example.com has been removed from the workspace.',
    });
    await dialog.waitFor({ state: 'detached' });
    expect(countOf(harness, 'DELETE', `${STAFF}/m%2F2`)).toBe(1);
    await expect.poll(() => countOf(harness, 'GET', STAFF)).toBeGreaterThan(reads);
  });

  it('sends nothing for the role a member already has, and saves all seven days of the rotation', async () => {
    serveStaff({
      members: MEMBERS,
      invites: [],
      on_call_rotation: { monday: 'm3', tuesday: 'm/2', wednesday: null },
    });
    harness.api.on('PUT', `${STAFF}/rotation`, { json: { ok: true } });
    const { page } = await openSettingsScreen(harness, 'staff');
    const role = page.getByLabel('Role for ana@example.com');
    await role.selectOption('agent');
    expect(countOf(harness, 'PATCH', `${STAFF}/m%2F2`)).toBe(0);
    expect(await page.getByRole('heading', { name: 'Pending invitations' }).count()).toBe(0);

    const monday = page.getByLabel('Monday');
    expect(await monday.inputValue()).toBe('m3');
    expect(await monday.locator('option').allTextContents()).toEqual([
      'Owner number',
      'Bob',
      'Ana (no number)',
      'cy@example.com',
      'Dee (no number)',
    ]);
    await page.getByLabel('Tuesday').selectOption({ label: 'Owner number' });
    await page.getByLabel('Sunday').selectOption('m4');
    await page.getByRole('button', { name: 'Save rotation' }).click();
    expect(await toastTitled(page, 'Rotation saved')).toMatchObject({
      description: 'Alerts go to whoever covers today, unless someone is marked on call.',
    });
    expect(bodiesOf(harness, 'PUT', `${STAFF}/rotation`)).toEqual([
      {
        weekdays: {
          monday: 'm3',
          tuesday: null,
          wednesday: null,
          thursday: null,
          friday: null,
          saturday: null,
          sunday: 'm4',
        },
      },
    ]);
  });

  it('shows each invite state, revokes only a pending one', async () => {
    serveStaff();
    harness.api.on('POST', `${STAFF}/invite/i%2F1/revoke`, { json: { ok: true } });
    const { page } = await openSettingsScreen(harness, 'staff');
    const states = await page
      .locator('li[data-invite]')
      .evaluateAll((rows) => rows.map((row) => row.querySelector('[data-badge]')?.textContent));
    expect(states).toEqual(['Pending', 'Revoked', 'Used']);
    expect(await page.locator('li[data-invite="i/1"]').innerText()).toContain(
      'Invited 2 hours ago · Billing admin · expires in 7 days',
    );
    expect(await page.getByRole('button', { name: /^Revoke the invite/ }).count()).toBe(1);
    await page.getByRole('button', { name: 'Revoke the invite for new@example.com' }).click();
    expect(await toastTitled(page, 'Invite revoked')).toMatchObject({
      description: 'new@example.com can no longer use this link.',
    });
    expect(bodiesOf(harness, 'POST', `${STAFF}/invite/i%2F1/revoke`)).toEqual([undefined]);
  });

  it('invites by link when mail is offline, lists the invite after Done, and opens an empty form again', async () => {
    const update = serveStaff({ members: MEMBERS.slice(0, 1), invites: [] });
    harness.api.on('POST', `${STAFF}/invite`, (request) => {
      const body = request.json<{ email: string; role: string }>();
      update({
        members: MEMBERS.slice(0, 1),
        invites: [
          { id: 'i9', email: body.email, role: body.role, is_pending: true, created_at: at(0), expires_at: at(168) },
        ],
      });
      return { json: { email_sent: false, accept_url: 'https://app.example/invite/i9' } };
    });
    const { page } = await openSettingsScreen(harness, 'staff', { prepare: recordClipboard });
    expect(await page.getByText('1 member can sign in.').count()).toBe(1);
    await page.getByRole('button', { name: 'Invite teammate' }).click();
    const dialog = page.getByRole('dialog', { name: 'Invite teammate' });
    const send = dialog.getByRole('button', { name: 'Send invite' });
    expect(await send.isDisabled()).toBe(true);
    expect(await dialog.getByLabel('Role').inputValue()).toBe('agent');
    await dialog.getByLabel('Email address').fill('kim@example.com');
    await dialog.getByLabel('Role').selectOption('read_only');
    await send.click();
    await dialog.locator('[data-invite-link]').waitFor();
    expect(await dialog.locator('[data-invite-link] p').textContent()).toBe(
      'Email delivery is offline.  Share this link manually:',
    );
    expect(bodiesOf(harness, 'POST', `${STAFF}/invite`)).toEqual([{ email: 'kim@example.com', role: 'read_only' }]);
    await dialog.getByRole('button', { name: 'Copy' }).click();
    expect(await toastTitled(page, 'Copied')).toMatchObject({
      kind: 'info',
      description: 'Invite link copied to your clipboard.',
    });
    expect(await page.evaluate(() => (window as unknown as { copied: string[] }).copied)).toEqual([
      'https://app.example/invite/i9',
    ]);
    await dialog.getByRole('button', { name: 'Done' }).click();
    await page.locator('li[data-invite="i9"]').waitFor();

    await page.getByRole('button', { name: 'Invite teammate' }).click();
    expect(await dialog.getByLabel('Email address').inputValue()).toBe('');
    expect(await dialog.getByLabel('Role').inputValue()).toBe('agent');
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
  });

  it('closes on a mailed invite with its toast and the link copied, and keeps the form after a failure', async () => {
    serveStaff({ members: MEMBERS.slice(0, 1), invites: [] });
    let fail = true;
    harness.api.on('POST', `${STAFF}/invite`, () =>
      fail
        ? { status: 400, json: { detail: 'kim@example.com is already a member of this workspace.' } }
        : { json: { email_sent: true, accept_url: 'https://app.example/invite/i7' } },
    );
    const { page } = await openSettingsScreen(harness, 'staff', { prepare: recordClipboard });
    await page.getByRole('button', { name: 'Invite teammate' }).click();
    const dialog = page.getByRole('dialog', { name: 'Invite teammate' });
    await dialog.getByLabel('Email address').fill('kim@example.com');
    await dialog.getByRole('button', { name: 'Send invite' }).click();
    expect(await toastTitled(page, "Couldn't send invite")).toMatchObject({
      kind: 'error',
      description: 'kim@example.com is already a member of this workspace.',
    });
    expect(await dialog.getByLabel('Email address').inputValue()).toBe('kim@example.com');
    fail = false;
    await dialog.getByRole('button', { name: 'Send invite' }).click();
    expect(await toastTitled(page, 'Invite sent')).toMatchObject({
      description: 'Your teammate will receive an email shortly.',
    });
    await dialog.waitFor({ state: 'detached' });
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { copied: string[] }).copied))
      .toEqual(['https://app.example/invite/i7']);
  });

  it('lets a manager flip on call and save the rotation, but not change roles or remove anyone', async () => {
    serveStaff();
    const { page } = await openSettingsScreen(harness, 'staff', { user: { ...owner, role: 'manager' } });
    expect(await page.locator('li[data-member] select').count()).toBe(0);
    expect(await page.getByRole('button', { name: /^Remove / }).count()).toBe(0);
    expect(await rowOf(page, 'm/2').getByRole('button', { name: 'On call' }).count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Save rotation' }).count()).toBe(1);
  });

  it('sends any other role to the owner and reads nothing', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/staff/', {
      shell: true,
      user: { ...owner, role: 'agent' },
    });
    await page.getByRole('heading', { name: 'Ask your owner' }).waitFor();
    expect(await page.getByRole('heading', { name: 'Staff access' }).count()).toBe(1);
    expect(countOf(harness, 'GET', STAFF)).toBe(0);
  });

  it('offers "Try again" after a failed read and shows the team once a read answers', async () => {
    let fail = true;
    harness.api.on('GET', STAFF, () => (fail ? { status: 503, json: { detail: 'down' } } : { json: {} }));
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/staff/', { shell: true });
    const again = page.getByRole('button', { name: 'Try again' });
    await again.waitFor();
    fail = false;
    await again.click();
    await page.getByRole('heading', { name: 'No team members yet' }).waitFor();
  });
});
