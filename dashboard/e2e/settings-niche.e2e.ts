import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const NICHE = '/v1/dashboard/addons/niche';

function serveNiche(payload: Record<string, unknown>) {
  harness.api.on('GET', NICHE, { json: { addon_key: 'niche', payload } });
}

describe('the knowledge pack screen', () => {
  it('reads the trades, saves the payload then the workspace keys, and leaves a secondary equal to the primary out', async () => {
    serveNiche({ primary_profession: 'plumbing', secondary_professions: ['hvac'], trained_intents: 12 });
    harness.api.on('PATCH', NICHE, { json: { addon_key: 'niche', payload: {} } });
    harness.api.on('PATCH', '/v1/dashboard/settings', { json: {} });
    const { page } = await openSettingsScreen(harness, 'niche');
    await page.getByText('12 topics Ruvo already knows for this trade.').waitFor();
    const secondary = page.getByLabel('Pick a secondary profession');
    expect(await secondary.inputValue()).toBe('hvac');
    expect(await secondary.locator('option[value="plumbing"]').count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Train second profession' }).count()).toBe(1);

    await page.getByLabel('Primary industry').selectOption('hvac');
    await page.getByRole('button', { name: 'Save profession' }).click();
    expect(await toastTitled(page, 'Niche settings saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', NICHE)).toEqual([
      { payload: { primary_profession: 'hvac', secondary_professions: [], trained_intents: 12 } },
    ]);
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([
      { primary_profession: 'hvac', secondary_profession: null },
    ]);
  });

  it('trains from the website, clears the address and reads the payload again; a failure keeps it', async () => {
    serveNiche({ primary_profession: 'plumbing' });
    let fail = false;
    harness.api.on('POST', '/v1/dashboard/knowledge/train', () =>
      fail ? { status: 502, json: { detail: 'Site unreachable' } } : { json: { entries_added: 0 } },
    );
    const { page } = await openSettingsScreen(harness, 'niche');
    const url = page.getByLabel('Website URL to train from');
    const train = page.getByRole('button', { name: 'Train from website' });
    expect(await train.isDisabled()).toBe(true);
    await url.fill(' https://brightpipes.example ');
    const reads = countOf(harness, 'GET', NICHE);
    await train.click();
    expect(await toastTitled(page, 'Website training started')).toMatchObject({
      description: 'Training queued — check back shortly.',
    });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/knowledge/train')).toEqual([
      { url: 'https://brightpipes.example', niche: 'plumbing' },
    ]);
    expect(await url.inputValue()).toBe('');
    await expect.poll(() => countOf(harness, 'GET', NICHE)).toBeGreaterThan(reads);

    fail = true;
    await url.fill('https://brightpipes.example');
    await train.click();
    expect(await toastTitled(page, 'Training failed')).toMatchObject({ description: 'Site unreachable' });
    expect(await url.inputValue()).toBe('https://brightpipes.example');
  });

  it('trains from the Google profile with the services split, and keeps what was typed', async () => {
    serveNiche({});
    harness.api.on('POST', '/v1/dashboard/knowledge/gbp', {
      json: { entries_added: 4, review_url: 'https://g.page/r/bright' },
    });
    const { page } = await openSettingsScreen(harness, 'niche');
    const train = page.getByRole('button', { name: 'Train from Google profile' });
    expect(await train.isDisabled()).toBe(true);
    await page.getByLabel('Business name').fill(' Bright Pipes ');
    await page.getByLabel('Services (comma-separated)').fill('drain cleaning; water heaters,\nrepipes');
    await train.click();
    expect(await toastTitled(page, 'Google Business profile trained')).toMatchObject({
      description: '4 knowledge entries added · review link saved.',
    });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/knowledge/gbp')).toEqual([
      { business_name: 'Bright Pipes', services: ['drain cleaning', 'water heaters', 'repipes'] },
    ]);
    expect(await page.getByLabel('Business name').inputValue()).toBe(' Bright Pipes ');
  });

  it('shows the form with empty values after a failed read', async () => {
    harness.api.on('GET', NICHE, { status: 500, json: { detail: 'down' } });
    const { page } = await openSettingsScreen(harness, 'niche');
    expect(await page.getByLabel('Pick a secondary profession').inputValue()).toBe('');
    await page
      .getByText('Pick your industry so Ruvo uses the right words. Add prices on Business so it can quote list prices.')
      .waitFor();
  });
});
