import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { SettingsAdvanced } from './settings-advanced';
import { SettingsField, SettingsInput, SettingsSecretInput } from './settings-field';
import { AddonSettingsPageShell, SettingsPageShell } from './settings-page-shell';
import { SettingsSaveButton } from './settings-save-button';
import { SettingsToggleRow, ToggleSwitch } from './toggle-switch';

const links = (html: string) =>
  [...html.matchAll(/<a [^>]*href="([^"]+)"[^>]*>(?:<svg.*?<\/svg>)?([^<]*)/g)].map((m) => [m[1], m[2]]);
const noop = () => {};

describe('settings form kit', () => {
  it('frames a screen with the back link and its next step; the add-on frame always leads on to the hub’s', () => {
    expect(
      links(
        renderToStaticMarkup(
          <SettingsPageShell title="Texting" nextHref="/dashboard/settings/calls" nextLabel="Set answering mode" />,
        ),
      ),
    ).toEqual([
      ['/dashboard/settings', 'Settings'],
      ['/dashboard/settings/calls', 'Set answering mode'],
    ]);
    expect(links(renderToStaticMarkup(<AddonSettingsPageShell title="Knowledge pack" />))).toEqual([
      ['/dashboard/settings', 'Settings'],
      ['/dashboard/settings/business', 'Edit hours &amp; services'],
    ]);
  });

  it('puts label, control and hint in one label element, passing attributes and classes through', () => {
    const html = renderToStaticMarkup(
      <SettingsField label="Daily cap" hint="Texts per day">
        <SettingsInput type="number" inputMode="numeric" maxLength={4} required value="40" readOnly className="w-24" />
      </SettingsField>,
    );
    expect(html.match(/<label/g)).toHaveLength(1);
    expect(html).toMatch(
      /^<label[^>]*><span[^>]*>Daily cap<\/span><input [^>]*><span[^>]*>Texts per day<\/span><\/label>$/,
    );
    for (const attribute of ['type="number"', 'inputMode="numeric"', 'maxLength="4"', 'required=""', 'value="40"']) {
      expect(html).toContain(attribute);
    }
    expect(html).toMatch(/class="[^"]*ruvo-field[^"]*w-24"/);
  });

  it('starts a secret field empty', () => {
    const html = renderToStaticMarkup(
      <SettingsSecretInput name="job_payments_stripe_secret" placeholder="sk_live_…" />,
    );
    expect(html).toContain('type="password"');
    expect(html).not.toContain('value=');
  });

  it.each([
    [<ToggleSwitch checked onChange={noop} label="Texting" />, 'true', true, false],
    [<ToggleSwitch checked={false} onChange={noop} label="Texting" disabled />, 'false', true, true],
    [<SettingsToggleRow checked={false} onChange={noop} label="Texting" hint="Customer SMS" />, 'false', false, false],
  ])('renders a switch (%#)', (element, checked, caption, disabled) => {
    const html = renderToStaticMarkup(element);
    const button = html.match(/<button[^>]*>/)![0];
    expect(button).toContain('role="switch"');
    expect(button).toContain(`aria-checked="${checked}"`);
    expect(button).toContain('aria-label="Texting"');
    expect(button.includes('disabled=""')).toBe(disabled);
    const inside = html.slice(html.indexOf(button) + button.length, html.indexOf('</button>'));
    expect(inside.includes('Texting')).toBe(caption);
  });

  it('collapses the advanced settings under "Advanced"', () => {
    const html = renderToStaticMarkup(<SettingsAdvanced>Webhooks</SettingsAdvanced>);
    expect(html).toMatch(/^<details[^>]*><summary[^>]*>Advanced<\/summary><p[^>]*>For your IT or web person<\/p>/);
    expect(html).not.toContain('open=');
  });

  it('reads "Saving…" and is disabled while a save runs', () => {
    expect(renderToStaticMarkup(<SettingsSaveButton saving={false}>Save texting</SettingsSaveButton>)).toMatch(
      /<button type="submit"[^>]*>Save texting<\/button>/,
    );
    const busy = renderToStaticMarkup(<SettingsSaveButton saving>Save texting</SettingsSaveButton>);
    expect(busy).toContain('disabled=""');
    expect(busy).toContain('>Saving…</button>');
  });
});
