import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { owner } from './signed-in';

const harness = useHarness();
const ME = '/v1/dashboard/me';
const SSO = '/v1/dashboard/settings/sso';

function serveProfile(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', ME, () => ({ json: current }));
  return (next: Record<string, unknown>) => {
    current = { ...current, ...next };
  };
}

const SSO_RECORD = {
  provider_type: 'saml',
  allowed_email_domains: ['acme.com'],
  default_role: 'manager',
  enforce_sso: false,
  saml_metadata_url: '',
  configured: true,
  metadata_url: 'https://api.example/sso/c1/metadata',
  acs_url: 'https://api.example/sso/c1/acs',
  oidc_redirect_uri: 'https://api.example/sso/c1/oidc/callback',
};

describe('the profile screen', () => {
  it('shows the profile with the alert switches on when missing, and saves the trimmed fields', async () => {
    const update = serveProfile({ display_name: 'Bob', email: 'bob@example.com', role: 'owner', email_alerts: false });
    harness.api.on('PATCH', ME, (request) => {
      update(request.json());
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'profile');
    expect(await page.getByRole('switch', { name: 'Text my mobile' }).getAttribute('aria-checked')).toBe('true');
    expect(await page.getByRole('switch', { name: 'Email me' }).getAttribute('aria-checked')).toBe('false');
    expect(await page.locator('[data-role]').textContent()).toBe('Owner');
    await page.getByLabel('Your name').fill('  Bobby ');
    await page.getByLabel('Mobile for alerts').fill(' +1 303 555 0111 ');
    await page.getByRole('switch', { name: 'Email me' }).click();
    const reads = countOf(harness, 'GET', ME);
    await page.getByRole('button', { name: 'Save profile' }).click();
    expect(await toastTitled(page, 'Profile saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PATCH', ME)).toEqual([
      {
        display_name: 'Bobby',
        email: 'bob@example.com',
        phone: '+1 303 555 0111',
        sms_alerts: true,
        email_alerts: true,
      },
    ]);
    await expect.poll(() => countOf(harness, 'GET', ME)).toBeGreaterThan(reads);
    await expect.poll(() => page.getByLabel('Your name').inputValue()).toBe('Bobby');
  });

  it('refuses a mismatched confirmation without a request, keeps this device signed in with the new token', async () => {
    serveProfile({ email: 'bob@example.com', role: 'owner' });
    harness.api.on('POST', `${ME}/password`, { json: { token: 'renewed-token', expires_at: '2099-01-01T00:00:00Z' } });
    const { page } = await openSettingsScreen(harness, 'profile');
    await page.getByLabel('Current password').fill('old-secret');
    await page.locator('input[name=new_password]').fill('new-secret-1');
    await page.getByLabel('Confirm new password').fill('new-secret-2');
    await page.getByRole('button', { name: 'Change password' }).click();
    expect(await toastTitled(page, "Passwords don't match")).toMatchObject({
      kind: 'error',
      description: 'Retype the new password to confirm it.',
    });
    expect(countOf(harness, 'POST', `${ME}/password`)).toBe(0);

    await page.getByLabel('Confirm new password').fill('new-secret-1');
    await page.getByRole('button', { name: 'Change password' }).click();
    expect(await toastTitled(page, 'Password changed')).toMatchObject({
      description: 'Other devices will need to sign in again.',
    });
    expect(bodiesOf(harness, 'POST', `${ME}/password`)).toEqual([
      { current_password: 'old-secret', new_password: 'new-secret-1' },
    ]);
    expect(await page.getByLabel('Current password').inputValue()).toBe('');
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('ruvo-auth') ?? '{}'));
    expect(stored.state).toMatchObject({ token: 'renewed-token', expiresAt: '2099-01-01T00:00:00Z' });
    expect(stored.state.user.email).toBe(owner.email);
  });

  it('keeps the typed profile after a failed save and shows the service message', async () => {
    serveProfile({ email: 'bob@example.com', role: 'agent' });
    harness.api.on('PATCH', ME, { status: 409, json: { detail: 'That email is taken.' } });
    const { page } = await openSettingsScreen(harness, 'profile', { user: { ...owner, role: 'agent' } });
    await page.getByLabel('Sign-in email').fill('taken@example.com');
    await page.getByRole('button', { name: 'Save profile' }).click();
    expect(await toastTitled(page, "Couldn't save")).toMatchObject({ description: 'That email is taken.' });
    expect(await page.getByLabel('Sign-in email').inputValue()).toBe('taken@example.com');
  });
});

describe('the sign-in security screen', () => {
  it('enrols an authenticator, shows the recovery codes once, and turns it off again', async () => {
    const update = serveProfile({ email: 'bob@example.com', role: 'owner', mfa_enabled: false });
    harness.api.on('GET', SSO, { json: SSO_RECORD });
    harness.api.on('POST', '/v1/dashboard/auth/mfa/enroll', {
      json: {
        qr_svg: '<svg xmlns="http://www.w3.org/2000/svg"><script>window.ran=1</script></svg>',
        secret: 'JBSWY3DP',
      },
    });
    harness.api.on('POST', '/v1/dashboard/auth/mfa/confirm', () => {
      update({ mfa_enabled: true });
      return { json: { recovery_codes: ['aaaa-1111', 'bbbb-2222'] } };
    });
    harness.api.on('POST', '/v1/dashboard/auth/mfa/disable', () => {
      update({ mfa_enabled: false });
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'security');
    await page.getByRole('heading', { name: 'Two-factor is off for your login.' }).waitFor();
    expect(await page.getByRole('link', { name: /Privacy & export/ }).getAttribute('href')).toContain(
      '/dashboard/settings/privacy',
    );
    await page.getByRole('button', { name: 'Set up authenticator' }).click();
    await page.locator('[data-enrolment] img').waitFor();
    expect(await page.evaluate(() => (window as unknown as { ran?: number }).ran)).toBeUndefined();
    expect(await page.getByLabel('Manual secret').inputValue()).toBe('JBSWY3DP');
    await page.getByLabel('6-digit code').fill(' 123456 ');
    await page.getByRole('button', { name: 'Confirm' }).click();
    expect(await toastTitled(page, 'Authenticator enabled')).toMatchObject({
      description: 'Save the recovery codes. Each one works once.',
    });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/auth/mfa/confirm')).toEqual([{ code: '123456' }]);
    expect(await page.locator('[data-recovery-codes] li').allTextContents()).toEqual(['aaaa-1111', 'bbbb-2222']);
    await page.getByRole('heading', { name: 'Two-factor is on for your login.' }).waitFor();

    await page.getByLabel('Current password').fill('pw');
    await page.getByLabel('Authenticator or recovery code').fill(' aaaa-1111 ');
    await page.getByRole('button', { name: 'Disable authenticator' }).click();
    expect(await toastTitled(page, 'Authenticator turned off')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/auth/mfa/disable')).toEqual([
      { password: 'pw', code: 'aaaa-1111' },
    ]);
    await page.getByRole('heading', { name: 'Two-factor is off for your login.' }).waitFor();
    expect(await page.locator('[data-recovery-codes]').count()).toBe(0);
  });

  it('puts the require-authenticator toggle back after a failed save, and shows the owner choice after one that worked', async () => {
    serveProfile({ email: 'bob@example.com', role: 'owner' });
    harness.api.on('GET', SSO, { json: SSO_RECORD });
    let fail = true;
    harness.api.on('PATCH', '/v1/dashboard/settings', () =>
      fail ? { status: 500, json: { detail: 'Settings are read-only now' } } : { json: {} },
    );
    const { page } = await openSettingsScreen(harness, 'security');
    const toggle = page.getByRole('switch', { name: 'Require authenticator for everyone' });
    expect(await toggle.getAttribute('aria-checked')).toBe('false');
    await toggle.click();
    expect(await toastTitled(page, "Couldn't save")).toMatchObject({ description: 'Settings are read-only now' });
    await expect.poll(() => toggle.getAttribute('aria-checked')).toBe('false');
    fail = false;
    await toggle.click();
    expect(await toastTitled(page, 'Everyone on this account must use an authenticator')).toMatchObject({
      kind: 'success',
    });
    expect(await toggle.getAttribute('aria-checked')).toBe('true');
    expect(bodiesOf(harness, 'PATCH', '/v1/dashboard/settings')).toEqual([
      { require_mfa: true },
      { require_mfa: true },
    ]);
  });

  it('saves SAML without the stored metadata, then OIDC without SAML fields, and tests the connection', async () => {
    serveProfile({ email: 'bob@example.com', role: 'owner' });
    harness.api.on('GET', SSO, { json: SSO_RECORD });
    harness.api.on('PUT', SSO, { json: {} });
    harness.api.on('POST', `${SSO}/test`, { json: { ok: false, provider_type: 'saml', error: 'IdP unreachable' } });
    const { page } = await openSettingsScreen(harness, 'security');
    await page.locator('details summary', { hasText: 'Advanced' }).click();
    const facts = page.locator('[data-sso-facts]');
    await facts.waitFor();
    expect(await facts.innerText()).toContain('https://api.example/sso/c1/acs');
    expect(await page.getByLabel('Allowed email domains').inputValue()).toBe('acme.com');
    expect(await page.getByLabel('Default role for new SSO users').inputValue()).toBe('manager');
    expect(await page.getByText('Leave blank to keep the stored metadata.').count()).toBe(1);
    await page.getByLabel('Allowed email domains').fill(' Acme.COM,, ,  Shop.co  ');
    await page.getByRole('button', { name: 'Save SSO' }).click();
    expect(await toastTitled(page, 'SSO settings saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PUT', SSO)[0]).toEqual({
      provider_type: 'saml',
      allowed_email_domains: ['acme.com', 'shop.co'],
      default_role: 'manager',
      enforce_sso: false,
    });
    // The save reloads the record; the form is edited again once that is in.
    await expect.poll(() => countOf(harness, 'GET', SSO)).toBe(2);
    await expect.poll(() => page.getByRole('button', { name: 'Save SSO' }).isEnabled()).toBe(true);

    await page.getByLabel('Provider').selectOption('oidc');
    await page.getByLabel('Allowed email domains').fill('acme.com');
    await page.getByLabel('OIDC issuer').fill('https://login.example/v2.0');
    await page.getByLabel('Client ID').fill('client-1');
    await page.getByRole('switch', { name: 'Require SSO for staff' }).click();
    expect(await page.getByText('Staff password login will be blocked.', { exact: false }).count()).toBe(1);
    await page.getByRole('button', { name: 'Save SSO' }).click();
    await expect.poll(() => bodiesOf(harness, 'PUT', SSO).length).toBe(2);
    expect(bodiesOf(harness, 'PUT', SSO)[1]).toEqual({
      provider_type: 'oidc',
      allowed_email_domains: ['acme.com'],
      default_role: 'manager',
      enforce_sso: true,
      oidc_issuer: 'https://login.example/v2.0',
      oidc_client_id: 'client-1',
    });

    await page.getByRole('button', { name: 'Test connection' }).click();
    expect(await toastTitled(page, 'Connection failed')).toMatchObject({
      kind: 'error',
      description: 'IdP unreachable',
    });
  });

  it('shows a manager neither the owner toggle nor the SSO form, and reads no SSO record', async () => {
    serveProfile({ email: 'bob@example.com', role: 'manager', mfa_enabled: true });
    const { page } = await openSettingsScreen(harness, 'security', { user: { ...owner, role: 'manager' } });
    await page.getByRole('heading', { name: 'Two-factor is on for your login.' }).waitFor();
    expect(await page.getByRole('switch', { name: 'Require authenticator for everyone' }).count()).toBe(0);
    expect(await page.locator('[data-sso]').count()).toBe(0);
    expect(countOf(harness, 'GET', SSO)).toBe(0);
  });
});
