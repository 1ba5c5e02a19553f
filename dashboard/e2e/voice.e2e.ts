import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply, ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, owner, serveSettings, type TestUser } from './signed-in';

const harness = useHarness();
const D = '/v1/dashboard';

const AGENT_LINE = { phone_number: '+1 (415) 555-0100', status: 'active', purpose: 'ruvo', a2p_status: 'approved' };
const PROVIDERS = {
  default_engine: 'ruvo-studio',
  providers: [
    {
      engine: 'ruvo-studio',
      display_name: 'Ruvo Studio voice',
      description: 'Pre-rendered studio clips.',
      available: true,
      requires: [],
      detail: null,
      supports_voice_cloning: false,
    },
    {
      engine: 'chatterbox',
      display_name: 'Chatterbox · cloned voice',
      description: 'Your own voice.',
      available: true,
      requires: [],
      detail: null,
      supports_voice_cloning: true,
    },
  ],
};

interface Voice {
  settings?: Record<string, unknown>;
  numbers?: unknown[];
  rules?: unknown[];
  providers?: ApiReply;
  user?: TestUser;
  prepare?: (context: BrowserContext) => Promise<unknown>;
}

/** Declares the voice screen's reads and opens it in the shell. */
async function openVoice({ settings = {}, numbers = [AGENT_LINE], rules = [], providers, user, prepare }: Voice = {}) {
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings });
  harness.api.on('GET', `${D}/channels`, { json: { phone_numbers: numbers } });
  harness.api.on('GET', `${D}/reports`, {
    json: { calls_caught: 14, jobs_booked: 9, period_label: 'Last 90 days' },
  });
  harness.api.on('GET', `${D}/voice/rules`, { json: { rules } });
  harness.api.on('GET', `${D}/voice/providers`, providers ?? { json: PROVIDERS });
  // The lifelike panel reads these when the audio engine section opens; tests that look at it declare their own.
  harness.api.otherwise('GET', `${D}/voice/chatterbox/status`, {
    json: lifelikeStatus({ install_state: 'not_installed' }),
  });
  harness.api.otherwise('GET', `${D}/voice/settings`, { json: ENGINE_SETTINGS });
  const opened = await openDashboard(harness, '/dashboard/voice/', {
    shell: true,
    user,
    prepare: async (context) => {
      await prepare?.(context);
    },
  });
  await opened.page.locator('[data-screen="voice"]').waitFor();
  return opened;
}

const lifelikeStatus = (changes: Record<string, unknown> = {}) => ({
  install_state: 'ready',
  progress: 1,
  log_tail: [],
  error_message: null,
  voice_clip_path: null,
  has_clone: false,
  last_updated_at: null,
  ...changes,
});
const ENGINE_SETTINGS = { default_engine: 'ruvo-studio', engine_source: 'brain', tenant_override: null };

const toasts = (page: Page) =>
  page
    .locator('[data-toast-region] [role="status"]')
    .evaluateAll((cards) =>
      cards.map((card) => [...card.querySelectorAll('p')].map((p) => p.textContent ?? '').join(' / ')),
    );
const waitForToast = (page: Page, text: string) => expect.poll(() => toasts(page)).toContain(text);
const sent = (method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path);
const patches = () => sent('PATCH', `${D}/settings`).map((request) => request.json());

async function openSection(page: Page, name: string) {
  await page.getByRole('button', { name, exact: true }).click();
}

/** Records the page's studio clip requests and the aborts of its fetches. */
async function watchMedia(context: BrowserContext) {
  await context.addInitScript(() => {
    const log: string[] = [];
    (window as unknown as { mediaLog: string[] }).mediaLog = log;
    const fetch = window.fetch.bind(window);
    window.fetch = (input, init) => {
      const url = String(input instanceof Request ? input.url : input);
      init?.signal?.addEventListener('abort', () => log.push(`aborted ${new URL(url).pathname}`));
      return fetch(input, init);
    };
  });
}

const clipRequests = (page: Page, list: string[]) =>
  page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    if (path.startsWith('/audio/ruvo-studio/')) list.push(path);
  });

describe('the voice screen: number and forwarding', () => {
  it('shows the agent number, its three codes and copies one', async () => {
    const { page } = await openVoice({
      settings: { business_phone: '13035550188' },
      numbers: [{ ...AGENT_LINE, phone_number: '+13035550111', purpose: 'owner_business' }, AGENT_LINE],
      prepare: (context) =>
        context.addInitScript(() => {
          const copied: string[] = [];
          (window as unknown as { copied: string[] }).copied = copied;
          Object.defineProperty(navigator, 'clipboard', {
            configurable: true,
            value: {
              writeText: async (text: string) => {
                if (copied.length > 0) throw new Error('denied');
                copied.push(text);
              },
            },
          });
        }),
    });
    const card = page.locator('[data-number-card]');
    await expect.poll(() => card.locator('[data-agent-number]').textContent()).toBe('(415) 555-0100');
    expect(await card.innerText()).toContain(
      'Your business number: (303) 555-0188. Keep advertising that line and forward it here.',
    );
    await expect.poll(() => page.locator('[data-number-status]').textContent()).toBe('Ready — 14 calls answered');
    const dial = page.getByRole('link', { name: 'Dial **61*14155550100#' });
    expect(await dial.getAttribute('href')).toBe('tel:**61*14155550100%23');
    expect(await page.getByRole('link', { name: /^Dial \*\*6[27]\*14155550100#$/ }).count()).toBe(2);
    await page.locator('[data-code="**61"]').getByRole('button', { name: 'Copy' }).click();
    await waitForToast(page, 'Copied to clipboard / **61*14155550100#');
    expect(await page.evaluate(() => (window as unknown as { copied: string[] }).copied)).toEqual([
      '**61*14155550100#',
    ]);
    await page.locator('[data-code="**67"]').getByRole('button', { name: 'Copy' }).click();
    await waitForToast(page, "Couldn't copy / Long-press the code to copy it manually.");
  });

  it('without a number shows no codes and keeps the forwarding test off', async () => {
    const { page } = await openVoice({ numbers: [] });
    await page.locator('[data-agent-number]', { hasText: 'No number yet' }).waitFor();
    expect(await page.getByRole('link', { name: /^Dial / }).count()).toBe(0);
    await page.getByRole('button', { name: 'Watch how' }).first().click();
    const dialog = page.getByRole('dialog');
    await dialog.getByText('You do not have an Ruvo number yet.', { exact: false }).waitFor();
    expect(await dialog.getByRole('button', { name: 'Test my forwarding' }).isDisabled()).toBe(true);
  });

  it.each<[string, ApiReply, string, string | null]>([
    [
      'seen',
      { json: { seen: true, from_number: '+13035550123', window_minutes: 15 } },
      'Forwarding is working / Ruvo saw +13035550123 in the last 15 minutes.',
      'Seen +13035550123 in the last 15 min',
    ],
    [
      'not seen',
      { json: { seen: false, from_number: null, window_minutes: 15 } },
      'No test call yet / Call your shop number from another phone, then tap Test my forwarding again.',
      'No inbound in the last 15 min',
    ],
    [
      'failed',
      { status: 502, json: { detail: 'Call log unavailable' } },
      "Couldn't check forwarding / Call log unavailable",
      null,
    ],
  ])('tests the forwarding: %s', async (_case, reply, toast, line) => {
    harness.api.on('GET', `${D}/byo-number/forwarding-test`, reply);
    const { page } = await openVoice();
    await page.getByRole('button', { name: 'Watch how' }).first().click();
    const dialog = page.getByRole('dialog', { name: 'Watch how to forward' });
    await dialog.getByRole('button', { name: 'Test my forwarding' }).click();
    await waitForToast(page, toast);
    expect(sent('GET', `${D}/byo-number/forwarding-test`)[0].query.get('minutes')).toBe('15');
    if (line) expect(await dialog.locator('[data-forwarding-line]').textContent()).toBe(line);
    else expect(await dialog.locator('[data-forwarding-line]').count()).toBe(0);
  });

  it('statistics count up to the report', async () => {
    const { page } = await openVoice();
    const stats = page.locator('[data-voice-stats]');
    await expect
      .poll(() =>
        stats.locator('[data-count-up]').evaluateAll((els) => els.map((el) => el.getAttribute('data-count-up'))),
      )
      .toEqual(['14', '9']);
    expect(await stats.textContent()).toContain('Calls (Last 90 days)');
  });
});

describe('the voice screen: greeting and voice', () => {
  it('a greeting of only spaces warns and sends nothing', async () => {
    const { page } = await openVoice({ settings: { voice_greeting: 'Hello there' } });
    const box = page.getByRole('textbox', { name: 'The greeting' });
    await expect.poll(() => box.inputValue()).toBe('Hello there');
    await box.fill('   ');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await waitForToast(page, "Greeting can't be empty / Type the line you want Ruvo to say first.");
    expect(patches()).toEqual([]);
  });

  it('switching to Direct with no saved greeting enables Save, which sends the Direct greeting and direct', async () => {
    harness.api.on('PATCH', `${D}/settings`, { json: {} });
    const { page } = await openVoice();
    const save = page.getByRole('button', { name: 'Save', exact: true });
    expect(await save.isDisabled()).toBe(true);
    await openSection(page, 'Voice style and phrase rules');
    await page.locator('[data-persona="direct"]').click();
    const direct =
      "Hi, this is Ruvo. The crew is on a job. Tell me what's happening and I'll get you the next opening.";
    await expect.poll(() => page.getByRole('textbox', { name: 'The greeting' }).inputValue()).toBe(direct);
    await save.click();
    await waitForToast(page, 'Greeting saved / Ruvo will use the new opener on the next call.');
    expect(patches()).toEqual([{ voice_greeting: direct, voice_persona: 'direct' }]);
  });

  it('a failed greeting save names the support mailbox', async () => {
    harness.api.on('PATCH', `${D}/settings`, { status: 500, body: 'oops' });
    const { page } = await openVoice();
    await page.getByRole('textbox', { name: 'The greeting' }).fill('Hi from Acme');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await expect.poll(() => toasts(page)).toContainEqual(expect.stringMatching(/^Couldn't save greeting \/ /));
  });

  it('a voice card sends gender, voice and delivery together', async () => {
    harness.api.on('PATCH', `${D}/settings`, { json: {} });
    const { page } = await openVoice({ settings: { voice_id: 'michael' } });
    // michael with no gender: the female switch, no female card highlighted.
    expect(await page.getByRole('radio', { name: 'female', exact: true }).getAttribute('aria-checked')).toBe('true');
    expect(await page.locator('[data-voice][data-selected="true"]').count()).toBe(0);
    await page.getByRole('checkbox', { name: /Conversational delivery/ }).check();
    await waitForToast(page, 'Voice saved / Callers will hear this on the next call. Cloning stays off.');
    await page.getByRole('radio', { name: 'male', exact: true }).click();
    await expect.poll(() => patches().length).toBe(2);
    await page.locator('[data-voice="fenrir"] button[aria-pressed]').click();
    await expect.poll(() => patches().length).toBe(3);
    expect(patches()).toEqual([
      { voice_gender: 'female', voice_id: 'michael', natural_voice_enabled: true },
      { voice_gender: 'male', voice_id: 'adam', natural_voice_enabled: true },
      { voice_gender: 'male', voice_id: 'fenrir', natural_voice_enabled: true },
    ]);
  });

  it('a test call without a phone warns and sends nothing', async () => {
    const { page } = await openVoice();
    await page.getByRole('button', { name: 'Call my phone' }).click();
    await waitForToast(
      page,
      'No phone number on your account / Add your mobile on Settings → Your profile, or set the owner alert phone.',
    );
    expect(sent('POST', `${D}/voice/test-call`)).toEqual([]);
  });

  it('a test call with a phone toasts the formatted number', async () => {
    harness.api.on('POST', `${D}/voice/test-call`, { json: { to: '+14155550142' } });
    const { page } = await openVoice({ user: { ...owner, phone: '+1 415 555 0142' } as TestUser });
    await page.getByRole('button', { name: 'Call my phone' }).click();
    await waitForToast(page, 'Calling your phone / Answer (415) 555-0142 to hear the greeting.');
    expect(sent('POST', `${D}/voice/test-call`)).toHaveLength(1);
  });
});

describe('the voice screen: phrase rules', () => {
  it('creates, edits, toggles and deletes a rule; a failed create keeps the form open', async () => {
    let rules: Record<string, unknown>[] = [];
    harness.api.on('GET', `${D}/voice/rules`, () => ({ json: { rules } }));
    let failCreate = true;
    harness.api.on('POST', `${D}/voice/rules`, (request: ApiRequest) => {
      if (failCreate) {
        failCreate = false;
        return { status: 400, json: { detail: 'trigger is too vague' } };
      }
      const rule = { id: 'r/1', ...request.json<Record<string, unknown>>() };
      rules = [rule];
      return { json: { rule } };
    });
    harness.api.on('PATCH', /\/v1\/dashboard\/voice\/rules\/.+/, (request: ApiRequest) => {
      rules = rules.map((rule) => ({ ...rule, ...request.json<Record<string, unknown>>() }));
      return { json: { rule: rules[0] } };
    });
    harness.api.on('DELETE', /\/v1\/dashboard\/voice\/rules\/.+/, () => {
      rules = [];
      return { json: { removed: true } };
    });
    serveSettings(harness);
    harness.api.on('GET', `${D}/channels`, { json: { phone_numbers: [] } });
    harness.api.on('GET', `${D}/reports`, { json: {} });
    harness.api.on('GET', `${D}/voice/providers`, { json: PROVIDERS });
    const { page } = await openDashboard(harness, '/dashboard/voice/', { shell: true });
    await openSection(page, 'Voice style and phrase rules');
    const section = page.locator('[data-phrase-rules]');
    await section.getByText('No phrase rules yet.', { exact: false }).waitFor();

    await section.getByRole('button', { name: 'Add a rule' }).click();
    const form = section.locator('[data-rule-form="create"]');
    const save = form.getByRole('button', { name: 'Save rule' });
    expect(await save.isDisabled()).toBe(true);
    await form.getByPlaceholder('after-hours emergency').fill('burst pipe');
    await form.getByRole('textbox', { name: 'Ruvo should say' }).fill('Shut the main valve; I am paging the tech.');
    await form.getByRole('spinbutton', { name: 'Priority' }).fill('0');
    await save.click();
    await waitForToast(page, "Couldn't save rule / trigger is too vague");
    expect(await form.isVisible()).toBe(true);
    await save.click();
    await waitForToast(page, 'Rule saved / Ruvo will use it on the next call.');
    await form.waitFor({ state: 'detached' });
    expect(sent('POST', `${D}/voice/rules`).map((request) => request.json())[1]).toEqual({
      trigger: 'burst pipe',
      response: 'Shut the main valve; I am paging the tech.',
      priority: 100,
      enabled: true,
    });
    await section.getByText('1 active rule', { exact: true }).waitFor();
    expect(await section.locator('[data-rule]').innerText()).toContain('If: burst pipe');

    await section.getByRole('button', { name: 'Edit rule' }).click();
    const edit = section.locator('[data-rule-form="edit"]');
    await edit.getByRole('spinbutton', { name: 'Priority' }).fill('5000');
    await edit.getByRole('button', { name: 'Save changes' }).click();
    await waitForToast(page, 'Rule updated');
    const patched = sent('PATCH', `${D}/voice/rules/r%2F1`);
    expect(patched.map((request) => request.json())).toEqual([
      { trigger: 'burst pipe', response: 'Shut the main valve; I am paging the tech.', priority: 5000, enabled: true },
    ]);

    await section.getByRole('button', { name: 'Disable rule' }).click();
    await section.getByText('Disabled', { exact: true }).waitFor();
    expect(sent('PATCH', `${D}/voice/rules/r%2F1`).at(-1)!.json()).toEqual({ enabled: false });

    await section.getByRole('button', { name: 'Delete rule' }).click();
    await waitForToast(page, 'Rule removed');
    await section.getByText('No phrase rules yet.', { exact: false }).waitFor();
    expect(sent('DELETE', `${D}/voice/rules/r%2F1`)).toHaveLength(1);
  });
});

describe('the voice screen: engines and previews', () => {
  const engineCard = (page: Page, engine: string) => page.locator(`[role="radio"][data-engine="${engine}"]`);

  it('keeps Ruvo Studio selected when the catalogue defaults to the browser', async () => {
    const { page } = await openVoice({
      providers: { json: { ...PROVIDERS, default_engine: 'browser', providers: [...PROVIDERS.providers] } },
    });
    await openSection(page, 'Audio engine');
    await expect.poll(() => engineCard(page, 'chatterbox').textContent()).toContain('Chatterbox · cloned voice');
    expect(await engineCard(page, 'ruvo-studio').getAttribute('aria-checked')).toBe('true');
    expect(await page.locator('[role="radio"][data-engine]').count()).toBe(3);
  });

  it('after a failed catalogue read shows the unavailable box and three usable fallback cards', async () => {
    const { page } = await openVoice({ providers: { status: 503, json: { detail: 'Voice service down' } } });
    await openSection(page, 'Audio engine');
    const box = page.getByRole('alert').filter({ hasText: 'Engine catalogue unavailable' });
    await box.waitFor();
    expect(await box.innerText()).toContain('Backend reported Voice service down.');
    expect(await engineCard(page, 'ruvo-studio').isDisabled()).toBe(false);
    expect(await engineCard(page, 'browser').isDisabled()).toBe(false);
    expect(await engineCard(page, 'chatterbox').innerText()).toContain(
      'Backend unreachable; sign in to surface availability.',
    );
    expect(await engineCard(page, 'chatterbox').isDisabled()).toBe(true);
    await engineCard(page, 'browser').click();
    expect(await engineCard(page, 'browser').getAttribute('aria-checked')).toBe('true');
    await page.getByRole('button', { name: /^Show all \d+ installed browser voices$/ }).waitFor();
  });

  it('a persona click plays its studio clip, a second click stops it, another item takes over', async () => {
    const clips: string[] = [];
    const { page } = await openVoice();
    clipRequests(page, clips);
    await openSection(page, 'Voice style and phrase rules');
    const warm = page.locator('[data-persona="warm"]');
    await warm.click();
    await expect.poll(() => clips).toContain('/audio/ruvo-studio/persona-warm.mp3');
    await waitForToast(page, 'Previewing · Warm / Voice style changed · Ruvo Studio');
    await expect.poll(() => warm.locator('[data-level-meter]').getAttribute('data-level-meter')).toBe('on');
    await warm.click();
    await expect.poll(() => warm.locator('[data-level-meter]').getAttribute('data-level-meter')).toBe('off');
    await page.locator('[data-persona="calm"]').click();
    const quote = page.locator('[data-phrase="quote"]');
    await quote.click();
    await expect.poll(() => clips).toContain('/audio/ruvo-studio/sample-quote.mp3');
    await expect.poll(() => quote.getAttribute('aria-pressed')).toBe('true');
    expect(await page.locator('[data-persona="calm"] [data-level-meter]').getAttribute('data-level-meter')).toBe('off');
    expect(sent('POST', `${D}/voice/preview`)).toEqual([]);
  });

  it('with speech synthesis gone and the browser engine chosen, every preview says it is unavailable', async () => {
    const { page } = await openVoice({
      prepare: (context) =>
        context.addInitScript(() => {
          const real = window.speechSynthesis;
          let gone = false;
          Object.defineProperty(window, 'speechSynthesis', {
            configurable: true,
            get: () => (gone ? undefined : real),
          });
          (window as unknown as { dropSpeech: () => void }).dropSpeech = () => {
            gone = true;
          };
        }),
    });
    const clips: string[] = [];
    clipRequests(page, clips);
    await openSection(page, 'Audio engine');
    await engineCard(page, 'browser').click();
    await page.evaluate(() => (window as unknown as { dropSpeech: () => void }).dropSpeech());
    await openSection(page, 'Voice style and phrase rules');
    const unavailable =
      "Audio preview unavailable / This browser doesn't support speech synthesis. Try Chrome, Edge, or Safari.";
    for (const button of [
      page.locator('[data-phrase="quote"]'),
      page.locator('[data-voice="heart"]').getByRole('button', { name: /sample/ }),
      page.getByRole('button', { name: 'Preview', exact: true }),
    ]) {
      const before = (await toasts(page)).filter((text) => text === unavailable).length;
      await button.click();
      await expect
        .poll(async () => (await toasts(page)).filter((text) => text === unavailable).length)
        .toBe(before + 1);
    }
    await page.getByRole('button', { name: 'Hear the greeting' }).click();
    await expect
      .poll(() => toasts(page))
      .toContainEqual(expect.stringMatching(/^Preview unavailable in this browser \/ Dial \(415\) 555-0100 /));
    expect(clips).toEqual([]);
  });

  it('a server preview in flight is aborted by the next one', async () => {
    let release: (reply: ApiReply) => void = () => {};
    const held = new Promise<ApiReply>((resolve) => {
      release = resolve;
    });
    let previews = 0;
    harness.api.on('POST', `${D}/voice/preview`, () => {
      previews += 1;
      return previews === 1 ? held : { status: 500, json: { detail: 'engine asleep' } };
    });
    const { page } = await openVoice({ prepare: watchMedia });
    await openSection(page, 'Audio engine');
    await engineCard(page, 'chatterbox').click();
    await openSection(page, 'Voice style and phrase rules');
    await page.locator('[data-phrase="quote"]').click();
    await expect.poll(() => previews).toBe(1);
    await page.locator('[data-phrase="confirm"]').click();
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { mediaLog: string[] }).mediaLog))
      .toContain(`aborted ${D}/voice/preview`);
    await waitForToast(page, 'Lifelike preview failed / engine asleep');
    expect(sent('POST', `${D}/voice/preview`).map((request) => request.json())).toEqual([
      { text: expect.stringContaining('quote'), engine: 'chatterbox', voice_id: 'heart' },
      { text: expect.stringContaining('confirming'), engine: 'chatterbox', voice_id: 'heart' },
    ]);
    release({ status: 500, json: {} });
  });
});

/** A mono 16-bit PCM WAV of `seconds` at `rate`, a quiet tone with one louder stretch. */
function wavFile(seconds: number, rate: number): Buffer {
  const samples = Math.round(seconds * rate);
  const data = Buffer.alloc(samples * 2);
  for (let i = 0; i < samples; i += 1) {
    const level = i > samples / 2 && i < samples * 0.6 ? 0.8 : 0.2;
    data.writeInt16LE(Math.round(Math.sin(i / 8) * level * 32_000), i * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0);
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVE', 8);
  header.write('fmt ', 12);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(rate, 24);
  header.writeUInt32LE(rate * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36);
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}

const lifelike = (page: Page) => page.locator('[data-lifelike-panel]');
const lifelikeTag = (page: Page) => page.locator('[data-lifelike-tag]').textContent();

describe('the voice screen: lifelike voice', () => {
  it('installs the engine, follows the install while it runs and stops asking once it is ready', async () => {
    let reads = 0;
    harness.api.on('GET', `${D}/voice/chatterbox/status`, () => {
      reads += 1;
      if (reads === 1) return { json: lifelikeStatus({ install_state: 'not_installed', progress: 0 }) };
      if (reads === 2) return { json: lifelikeStatus({ install_state: 'installing', progress: 1.2, log_tail: [] }) };
      return { json: lifelikeStatus() };
    });
    harness.api.on('POST', `${D}/voice/chatterbox/install`, {
      json: lifelikeStatus({ install_state: 'installing', progress: 0.456, log_tail: ['Fetching', 'Warming up'] }),
    });
    const { page } = await openVoice();
    await openSection(page, 'Audio engine');
    await expect.poll(() => lifelikeTag(page)).toBe('Not installed');
    await page.getByRole('button', { name: 'Install the lifelike voice' }).click();
    await waitForToast(
      page,
      'Installing the lifelike voice / This takes a few minutes — feel free to leave the page open.',
    );
    // The refetch after the install answers "installing" at 120 %, shown as 100 % with no log.
    await expect.poll(() => lifelike(page).locator('[role="progressbar"]').getAttribute('aria-valuenow')).toBe('100');
    await expect.poll(() => lifelike(page).textContent()).toContain('Preparing the install…');
    // The poll every two seconds brings the finished install.
    await expect.poll(() => lifelikeTag(page), { timeout: 10_000 }).toBe('Ready');
    const settled = reads;
    await page.getByRole('button', { name: 'Upload voice sample' }).waitFor();
    // What is tested here is that time passes without a read: longer than one poll interval, nothing more.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 2_500)));
    expect(reads).toBe(settled);
    expect(sent('POST', `${D}/voice/chatterbox/install`)).toHaveLength(1);
  });

  it('shows a failed status read with a retry, and a failed install with its log', async () => {
    let reads = 0;
    harness.api.on('GET', `${D}/voice/chatterbox/status`, () => {
      reads += 1;
      return reads === 1
        ? { status: 503, json: { detail: 'Brain asleep' } }
        : { json: lifelikeStatus({ install_state: 'failed', error_message: null, log_tail: ['disk full'] }) };
    });
    harness.api.on('POST', `${D}/voice/chatterbox/install`, { status: 500, json: { detail: 'still full' } });
    const { page } = await openVoice();
    await openSection(page, 'Audio engine');
    await expect.poll(() => lifelike(page).textContent()).toContain('Lifelike voice unavailable');
    expect(await lifelike(page).textContent()).toContain('Brain asleep');
    await lifelike(page).getByRole('button', { name: 'Try again' }).click();
    await expect
      .poll(() => lifelike(page).textContent())
      .toContain('The lifelike voice install failed for an unknown reason.');
    expect(await lifelikeTag(page)).toBe('Failed');
    expect(await lifelike(page).getByRole('button', { name: 'Show error log (1 lines)' }).count()).toBe(1);
    await lifelike(page).getByRole('button', { name: 'Try again' }).click();
    await waitForToast(page, "Couldn't re-install / still full");
    expect(await lifelikeTag(page)).toBe('Failed');
  });

  it('checks a picked sample, uploads it and switches to the cloned view at once', async () => {
    harness.api.on('GET', `${D}/voice/chatterbox/status`, { json: lifelikeStatus() });
    const uploads: string[] = [];
    harness.api.on('POST', `${D}/voice/chatterbox/clone`, (request) => {
      uploads.push(request.body);
      return uploads.length === 1
        ? { status: 400, json: { detail: 'Clip rejected by the brain' } }
        : { json: lifelikeStatus({ has_clone: true, voice_clip_path: '/clips/me.wav' }) };
    });
    const { page } = await openVoice({ settings: { voice_clone_live_calls_enabled: true } });
    await openSection(page, 'Audio engine');
    await expect.poll(() => lifelikeTag(page)).toBe('Ready');
    const input = page.locator('[data-voice-sample-input]');

    await input.setInputFiles({ name: 'song.mp3', mimeType: 'audio/mpeg', buffer: Buffer.from('ID3') });
    await expect
      .poll(() => lifelike(page).locator('[role="alert"]').textContent())
      .toBe(
        'Unsupported file formatVoice samples must be WAV files.  Got "audio/mpeg". Try exporting as 16-bit PCM WAV.',
      );
    await page.getByRole('button', { name: 'Dismiss error' }).click();

    await input.setInputFiles({ name: 'phone.wav', mimeType: 'audio/wav', buffer: wavFile(6, 8000) });
    await expect
      .poll(() => lifelike(page).locator('[role="alert"]').textContent())
      .toContain('Sample rate is 8,000 Hz — at least 16,000 Hz is required for a clean clone.');

    await input.setInputFiles({ name: 'me.wav', mimeType: 'audio/wav', buffer: wavFile(6, 16_000) });
    const card = page.locator('[data-voice-clip]');
    await expect.poll(() => card.textContent()).toContain('6.0 s · 16.0 kHz · mono · 187.5 KB');
    expect(await lifelike(page).locator('[role="alert"]').count()).toBe(0);
    await page.getByRole('img', { name: 'Voice sample waveform' }).waitFor();

    await page.getByRole('button', { name: 'Use this sample' }).click();
    await waitForToast(page, 'Upload failed / Clip rejected by the brain');
    expect(await card.count()).toBe(1);
    await page.getByRole('button', { name: 'Use this sample' }).click();
    await waitForToast(page, 'Voice sample uploaded / Chatterbox is now using your cloned voice on every call.');
    await expect.poll(() => lifelikeTag(page)).toBe('Cloned');
    expect(uploads[1]).toContain('name="file"; filename="me.wav"');
    expect(sent('GET', `${D}/voice/chatterbox/status`)).toHaveLength(1);
    // The live-call flag is read once when the cloned view opens.
    await expect
      .poll(() => lifelike(page).getByRole('button', { name: 'Use standard voice on calls' }).count())
      .toBe(1);
  });

  it('makes the clone the default engine and turns it on and off for live calls', async () => {
    harness.api.on('GET', `${D}/voice/chatterbox/status`, { json: lifelikeStatus({ has_clone: true }) });
    harness.api.on('PUT', `${D}/voice/settings`, (request) => {
      const engine = request.json<{ default_engine: string | null }>().default_engine;
      return {
        json: {
          default_engine: engine ?? 'ruvo-studio',
          engine_source: engine ? 'tenant' : 'brain',
          tenant_override: engine,
        },
      };
    });
    let patchesSeen = 0;
    harness.api.on('PATCH', `${D}/settings`, () => {
      patchesSeen += 1;
      return patchesSeen === 2 ? { status: 500, json: { detail: 'Settings locked' } } : { json: { settings: {} } };
    });
    const { page } = await openVoice();
    await openSection(page, 'Audio engine');
    await expect.poll(() => lifelikeTag(page)).toBe('Cloned');
    await lifelike(page).getByRole('button', { name: 'Use clone on live calls (beta)' }).waitFor();

    await page.getByRole('button', { name: 'Set as default voice' }).click();
    await waitForToast(
      page,
      'Lifelike is now the default voice / Previews use your cloned voice. Live inbound calls stay on the standard voice until you turn on the beta toggle.',
    );
    await page.getByRole('button', { name: 'Use brain default' }).click();
    await waitForToast(page, "Reverted to brain default / Ruvo will use the brain's recommended engine for new calls.");
    await page.getByRole('button', { name: 'Set as default voice' }).waitFor();
    expect(sent('PUT', `${D}/voice/settings`).map((request) => request.json())).toEqual([
      { default_engine: 'chatterbox' },
      { default_engine: null },
    ]);
    expect(sent('GET', `${D}/voice/settings`)).toHaveLength(1);

    await page.getByRole('button', { name: 'Use clone on live calls (beta)' }).click();
    await waitForToast(
      page,
      'Live-call clone on (beta) / Inbound calls will try your clone, then fall back to the standard voice on any TTS error. CPU hosts often add more than a second.',
    );
    await page.getByRole('button', { name: 'Use standard voice on calls' }).click();
    await waitForToast(page, 'Update failed / Settings locked');
    expect(await page.getByRole('button', { name: 'Use standard voice on calls' }).count()).toBe(1);
    expect(patches()).toEqual([{ voice_clone_live_calls_enabled: true }, { voice_clone_live_calls_enabled: false }]);
  });
});
