import { describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { owner } from './signed-in';

const harness = useHarness();
const DELETION = '/v1/dashboard/account/delete';
const EXPORT = '/v1/dashboard/account/export';

function serveDeletion(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', DELETION, () => ({ json: current }));
  return (next: Record<string, unknown>) => {
    current = next;
  };
}

describe('the privacy screen', () => {
  it('downloads the archive under the offered name with the bearer token', async () => {
    serveDeletion({ pending: false, grace_days: 30 });
    harness.api.on('GET', EXPORT, {
      body: 'PK-archive',
      headers: { 'Content-Type': 'application/zip', 'Content-Disposition': 'attachment; filename="acme-export.zip"' },
    });
    const { page } = await openSettingsScreen(harness, 'privacy');
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download my data' }).click();
    expect((await download).suggestedFilename()).toBe('acme-export.zip');
    expect(await toastTitled(page, 'Export ready')).toMatchObject({ description: 'Your archive started downloading.' });
    const request = harness.api.requests.find((r) => r.path === EXPORT)!;
    expect(request.headers.authorization).toMatch(/^Bearer /);
  });

  it('names an archive without Content-Disposition ruvo-export.zip, and shows "HTTP 500" for an empty failure', async () => {
    serveDeletion({});
    let fail = false;
    harness.api.on('GET', EXPORT, () =>
      fail ? { status: 500, body: '' } : { body: 'PK', headers: { 'Content-Type': 'application/zip' } },
    );
    const { page } = await openSettingsScreen(harness, 'privacy');
    expect(await page.locator('[data-deletion]').innerText()).toContain('30-day grace period');
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download my data' }).click();
    expect((await download).suggestedFilename()).toBe('ruvo-export.zip');
    fail = true;
    await page.getByRole('button', { name: 'Download my data' }).click();
    expect(await toastTitled(page, "Couldn't build export")).toMatchObject({ kind: 'error', description: 'HTTP 500' });
  });

  it('schedules a deletion only after DELETE is typed, then cancels it', async () => {
    const update = serveDeletion({ pending: false, grace_days: 14 });
    harness.api.on('POST', DELETION, () => {
      update({
        pending: true,
        grace_days: 14,
        requested_by: 'Bob',
        requested_at: new Date().toISOString(),
        scheduled_for: '2099-01-15T17:00:00Z',
      });
      return { json: {} };
    });
    harness.api.on('DELETE', DELETION, () => {
      update({ pending: false, grace_days: 14 });
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'privacy');
    await page.getByRole('button', { name: 'Delete account…' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete this workspace?' });
    expect(await dialog.innerText()).toContain('Schedules a permanent wipe 14 days from now.');
    const schedule = dialog.getByRole('button', { name: 'Schedule deletion' });
    const confirm = dialog.getByLabel('Type DELETE to confirm');
    await confirm.fill('DELET');
    expect(await schedule.isDisabled()).toBe(true);
    await confirm.press('Enter');
    expect(countOf(harness, 'POST', DELETION)).toBe(0);

    await dialog.getByLabel('Why are you leaving? (optional)').fill('  closing shop ');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Delete account…' }).click();
    expect(await confirm.inputValue()).toBe('');
    expect(await dialog.getByLabel('Why are you leaving? (optional)').inputValue()).toBe('');

    await dialog.getByLabel('Why are you leaving? (optional)').fill('  closing shop ');
    await confirm.fill(' delete ');
    await schedule.click();
    expect(await toastTitled(page, 'Deletion scheduled')).toMatchObject({
      description: "We'll erase your workspace in 14 days unless you cancel.",
    });
    expect(bodiesOf(harness, 'POST', DELETION)).toEqual([{ reason: 'closing shop' }]);
    const pending = page.locator('[data-deletion=pending]');
    await pending.waitFor();
    expect(await pending.innerText()).toContain('Requested by Bob just now. We will permanently erase every record on');

    await page.getByRole('button', { name: 'Cancel deletion' }).click();
    expect(await toastTitled(page, 'Deletion cancelled')).toMatchObject({
      description: 'Your workspace is safe.  No data has been removed.',
    });
    await page.locator('[data-deletion=none]').waitFor();
  });

  it('gives a manager no export and no deletion, with the privacy mailbox to write to', async () => {
    serveDeletion({});
    const { page } = await openSettingsScreen(harness, 'privacy', { user: { ...owner, role: 'manager' } });
    expect(await page.getByRole('button', { name: 'Download my data' }).isDisabled()).toBe(true);
    expect(await page.getByText('Only the workspace owner or a billing admin can export data.').count()).toBe(1);
    await page.locator('[data-deletion=none]').waitFor();
    expect(await page.getByRole('button', { name: 'Delete account…' }).count()).toBe(0);
    const mail = page.getByRole('link', { name: deployment.mailboxes.privacy });
    expect(await mail.getAttribute('href')).toBe(`mailto:${deployment.mailboxes.privacy}`);
  });

  it('tells a billing admin only the owner can cancel a pending deletion', async () => {
    serveDeletion({ pending: true, scheduled_for: '2099-01-15T17:00:00Z' });
    const { page } = await openSettingsScreen(harness, 'privacy', { user: { ...owner, role: 'billing_admin' } });
    await page.locator('[data-deletion=pending]').waitFor();
    expect(await page.getByRole('button', { name: 'Download my data' }).isEnabled()).toBe(true);
    expect(await page.getByText('Only the workspace owner can cancel a pending deletion.').count()).toBe(1);
    expect(await page.getByRole('button', { name: 'Cancel deletion' }).count()).toBe(0);
  });
});
