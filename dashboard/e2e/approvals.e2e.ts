import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { countOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/outbound-drafts';

function draft(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    kind: 'no_show_risk_confirm',
    channel: 'email',
    subject: 'See you tomorrow',
    to_address: `${id}@example.com`,
    body: 'Hi Ann,\nSee you at 9.',
    status: 'pending',
    blocked_reason: '',
    ...fields,
  };
}

async function openApprovals() {
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/approvals/', { shell: true });
  await opened.page.locator('[data-screen="approvals"]').waitFor();
  return opened;
}

const card = (page: Page, id: string) => page.locator(`[data-draft="${id}"]`);

describe('the approvals queue', () => {
  it('shows one card per draft with its lines, and Approve only on pending drafts', async () => {
    harness.api.on('GET', LIST, {
      json: {
        drafts: [
          draft('a', { subject: '' }),
          draft('b', { status: 'blocked', blocked_reason: 'No SMS consent', channel: 'sms', kind: 'reschedule' }),
        ],
      },
    });
    const { page } = await openApprovals();
    await card(page, 'a').waitFor();
    expect(await card(page, 'a').locator('.ruvo-eyebrow').textContent()).toBe('no show risk confirm · email');
    expect(await card(page, 'a').innerText()).toContain('(no subject)');
    expect(await card(page, 'a').innerText()).toContain('To a@example.com · Waiting for you');
    expect(await card(page, 'a').locator('pre').textContent()).toBe('Hi Ann,\nSee you at 9.');
    expect(await card(page, 'a').getByRole('button', { name: 'Approve' }).count()).toBe(1);
    expect(await card(page, 'b').innerText()).toContain('To b@example.com · Blocked');
    expect(await card(page, 'b').innerText()).toContain('No SMS consent');
    expect(await card(page, 'b').getByRole('button').count()).toBe(0);
  });

  it.each([
    [{ status: 'sent', to_address: 'a@example.com' }, 'Approved and sent', 'Email went to a@example.com.'],
    [
      { status: 'blocked', blocked_reason: '' },
      'Not sent',
      'SMS was not sent. Check consent, quiet hours, or Settings → Texting.',
    ],
    [{ status: 'approved' }, 'Approved', 'Ruvo is in watch-first mode, so this was not delivered to the customer.'],
  ])('approves a draft, reads the list again and toasts for %j', async (reply, title, description) => {
    harness.api.on('GET', LIST, { json: { drafts: [draft('a')] } });
    harness.api.on('POST', `${LIST}/a/approve`, { json: reply });
    const { page } = await openApprovals();
    const reads = countOf(harness, 'GET', LIST);
    await card(page, 'a').getByRole('button', { name: 'Approve' }).click();
    expect((await toastTitled(page, title)).description).toBe(description);
    expect(countOf(harness, 'GET', LIST)).toBeGreaterThan(reads);
    expect(harness.api.requests.find((request) => request.method === 'POST')!.body).toBe('');
  });

  it('runs one approval at a time: the other cards still read Approve but do nothing', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    harness.api.on('GET', LIST, { json: { drafts: [draft('a'), draft('b')] } });
    harness.api.on('POST', `${LIST}/a/approve`, async () => {
      await held;
      return { json: { status: 'sent', to_address: 'a@example.com' } };
    });
    const { page } = await openApprovals();
    await card(page, 'a').getByRole('button', { name: 'Approve' }).click();
    const running = card(page, 'a').getByRole('button', { name: 'Approving…' });
    await running.waitFor();
    expect(await running.isDisabled()).toBe(true);
    const other = card(page, 'b').getByRole('button', { name: 'Approve' });
    expect(await other.isDisabled()).toBe(false);
    await other.click();
    release();
    await toastTitled(page, 'Approved and sent');
    expect(countOf(harness, 'POST', `${LIST}/b/approve`)).toBe(0);
  });

  it('says why an approval failed and keeps the draft', async () => {
    harness.api.on('GET', LIST, { json: { drafts: [draft('a')] } });
    harness.api.on('POST', `${LIST}/a/approve`, { status: 409, json: { detail: 'Already handled' } });
    const { page } = await openApprovals();
    await card(page, 'a').getByRole('button', { name: 'Approve' }).click();
    expect((await toastTitled(page, "Couldn't approve")).description).toBe('Already handled');
    expect(await card(page, 'a').getByRole('button', { name: 'Approve' }).isDisabled()).toBe(false);
  });

  it.each([
    ['an empty list', { json: { drafts: [] } }],
    ['a failed read', { status: 500, json: { detail: 'boom' } }],
  ])('shows "Nothing waiting" for %s', async (_name, reply) => {
    harness.api.on('GET', LIST, reply);
    const { page } = await openApprovals();
    await page.getByText('Nothing waiting').waitFor();
  });
});
