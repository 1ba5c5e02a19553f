import { beforeAll, describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { signInVisitor } from './signed-in';

const harness = useHarness();

// The dashboard documents visited here are framed by the shell only for a signed-in user.
beforeAll(() => signInVisitor(harness));

const TOKENS: Record<string, string> = {
  '--color-ruvo-bg': '#0a0f1e',
  '--color-ruvo-paper': '#0c1226',
  '--color-ruvo-surface': '#111827',
  '--color-ruvo-surface-2': '#1f2937',
  '--color-ruvo-border': '#ffffff0f',
  '--color-ruvo-border-bright': '#ffffff1f',
  '--color-ruvo-rule': '#ffffff14',
  '--color-ruvo-rule-strong': '#d6b15a59',
  '--color-ruvo-brass': '#d6b15a',
  '--color-ruvo-brass-deep': '#a07f33',
  '--color-ruvo-brass-soft': '#d6b15a2e',
  '--color-ruvo-brass-glow': '#d6b15a73',
  '--color-ruvo-glow-blue': '#7c9cd666',
  '--color-ruvo-accent': '#d6b15a',
  '--color-ruvo-accent-cold': '#6366f1',
  '--color-ruvo-accent-cold-deep': '#4f46e5',
  '--color-ruvo-ok': '#5fb98b',
  '--color-ruvo-warn': '#e0a857',
  '--color-ruvo-crit': '#d4604c',
  '--color-ruvo-info': '#7c9cd6',
  '--color-ruvo-muted': '#4b5563',
  '--color-ruvo-text': '#f3efe5',
  '--color-ruvo-text-secondary': '#9da4ae',
  '--color-ruvo-text-muted': '#5a6271',
  '--color-ruvo-glow-green': '#5fb98b66',
  '--color-ruvo-glow-amber': '#e0a85759',
  '--text-label': '12px',
  '--text-body': '15px',
  '--text-heading': '22px',
  '--text-large': '36px',
  '--text-hero': '84px',
  '--tracking-eyebrow': '.18em',
  '--tracking-display': '-.025em',
  '--tracking-serif-tight': '-.035em',
  '--page-max': '48rem',
  '--page-max-wide': '64rem',
  '--space-section': '1.5rem',
  '--breakpoint-md': '48rem',
  '--duration-fast': '.15s',
  '--duration-med': '.3s',
  '--duration-engrave': '1.4s',
  '--ease-out': 'cubic-bezier(0,0,.2,1)',
  '--ease-snap': 'cubic-bezier(.4,0,.2,1)',
  '--ease-editorial': 'cubic-bezier(.2,.7,.1,1)',
  '--radius-sm': '6px',
  '--radius-md': '10px',
  '--radius-lg': '14px',
  '--radius-xl': '22px',
  '--shadow-card': '0 4px 24px #00000052',
  '--z-card': '10',
  '--z-drawer': '100',
  '--z-modal': '200',
  '--z-chat': '300',
};

const SHARED_CLASSES = [
  'ruvo-glass',
  'ruvo-glass-hover',
  'ruvo-glass-warm',
  'ruvo-ledger',
  'ruvo-ledger-row',
  'ruvo-bracketed',
  'ruvo-button-primary',
  'ruvo-button-ghost',
  'ruvo-button-cold',
  'ruvo-field',
  'ruvo-eyebrow',
  'ruvo-eyebrow-brass',
  'ruvo-brass-dot',
  'ruvo-hairline',
  'ruvo-hairline-brass',
  'ruvo-serif',
  'ruvo-serif-italic',
  'ruvo-display',
  'ruvo-tabular',
  'ruvo-dot',
  'ruvo-dot-brass',
  'ruvo-dot-crit',
  'ruvo-dot-info',
  'ruvo-dot-live',
  'ruvo-dot-warn',
  'ruvo-glow-brass',
  'ruvo-glow-green',
  'ruvo-engrave',
  'ruvo-shiny-text',
  'ruvo-generating-orb',
  'ruvo-skeleton',
  'ruvo-pill-toast',
  'ruvo-map-pin',
  'ruvo-tour-popover',
  'ruvo-tour-eyebrow',
  'ruvo-tour-cta',
];

// Numbers written with or without a leading zero and spaces after commas mean the same value.
const normalise = (value: string) =>
  value
    .trim()
    .toLowerCase()
    .replace(/\s*,\s*/g, ',')
    .replace(/(^|[\s(,-])0\./g, '$1.');

describe('theme', () => {
  it('defines every token on the root and every shared class in the main style sheet', async () => {
    const page = await harness.visit('/login/');
    const found = await page.evaluate(
      ({ names, classes }) => {
        const style = getComputedStyle(document.documentElement);
        const selectors = [...document.styleSheets].flatMap((sheet) =>
          [...sheet.cssRules].flatMap(function walk(rule: CSSRule): string[] {
            const inner = 'cssRules' in rule ? [...(rule as CSSGroupingRule).cssRules].flatMap(walk) : [];
            return rule instanceof CSSStyleRule ? [rule.selectorText, ...inner] : inner;
          }),
        );
        return {
          tokens: Object.fromEntries(names.map((name) => [name, style.getPropertyValue(name)])),
          missing: classes.filter(
            (name) => !selectors.some((selector) => selector.split(/[\s,:>+~]/).includes(`.${name}`)),
          ),
          body: {
            features: getComputedStyle(document.body).fontFeatureSettings,
            scheme: getComputedStyle(document.documentElement).colorScheme,
            family: getComputedStyle(document.body).fontFamily,
          },
        };
      },
      { names: Object.keys(TOKENS), classes: SHARED_CLASSES },
    );
    const tokens = Object.fromEntries(Object.entries(found.tokens).map(([name, value]) => [name, normalise(value)]));
    expect(tokens).toEqual(Object.fromEntries(Object.entries(TOKENS).map(([name, value]) => [name, normalise(value)])));
    expect(found.missing).toEqual([]);
    // The computed value lists the features sorted.
    expect(found.body.features.split(', ').sort()).toEqual(['"salt"', '"ss01"', '"tnum"']);
    expect(found.body.scheme).toBe('dark');
    expect(found.body.family).toMatch(/^"Ruvo Sans", "Ruvo Sans Fallback"/);
  });

  it('loads the three faces from the static-asset folder, the serif in italics too', async () => {
    const page = await harness.visit('/dashboard/');
    const faces = await page.evaluate(async () => {
      const wanted = [
        '400 16px "Ruvo Sans"',
        '400 16px "Ruvo Mono"',
        '400 16px "Ruvo Serif"',
        'italic 400 16px "Ruvo Serif"',
      ];
      const loaded = await Promise.all(wanted.map((font) => document.fonts.load(font, 'Ruvo')));
      return {
        loaded: loaded.map((list) => list.map((face) => `${face.family} ${face.style} ${face.weight} ${face.display}`)),
        files: performance
          .getEntriesByType('resource')
          .map((entry) => new URL(entry.name).pathname)
          .filter((path) => path.endsWith('.woff2')),
      };
    });
    expect(faces.loaded).toEqual([
      ['Ruvo Sans normal 100 900 swap'],
      ['Ruvo Mono normal 100 900 swap'],
      ['Ruvo Serif normal 100 900 swap'],
      ['Ruvo Serif italic 100 900 swap'],
    ]);
    expect(faces.files.length).toBeGreaterThanOrEqual(4);
    for (const file of faces.files) expect(file).toMatch(/^\/_next\/static\/media\/[\w.-]+\.woff2$/);
  });
});

const CLIPS = [
  'persona-calm',
  'persona-warm',
  'persona-direct',
  'sample-after-hours',
  'sample-confirm',
  'sample-emergency',
  'sample-quote',
  'sample-reschedule',
  'sample-voicemail',
  'ruvo-greeting-generic',
  'l1-ruvo',
  'l2-caller',
  'l3-ruvo',
  'l4-caller',
  'l5-ruvo',
];

const GUIDES: Record<string, string[]> = {
  wordpress: [
    'Enter your site URL, username, and an Application Password.',
    'Create an Application Password in WordPress — not your main password.',
    'Tap Connect WordPress. Ruvo checks the connection.',
    'Tap Add reviews to WordPress, then publish the draft.',
  ],
  wix: [
    'Open Advanced and copy the share link.',
    'In the Wix Editor, open Add, then Embed, then Embed a Site.',
    'Paste the share link into Embed a Site and apply.',
    'Publish the Wix site so visitors see your reviews.',
  ],
  squarespace: [
    'Open Advanced and copy the share link.',
    'In Squarespace, edit the page and add an Embed block.',
    'Paste the share link into the Embed block and save.',
    'Embed blocks need a paid Squarespace plan that includes them.',
  ],
  other: [
    'Enter the email for the person who updates your website.',
    'Tap Send setup instructions. Ruvo emails them the steps and this video.',
    'Or request Done-for-you at the existing signup fee. No new price.',
  ],
};

describe('media', () => {
  it('plays every voice clip and explainer video of the export', async () => {
    const page = await harness.visit('/dashboard/voice/');
    const durations = await page.evaluate(
      ({ clips, trades }) => {
        const duration = (element: HTMLMediaElement, src: string) =>
          new Promise<number>((resolve) => {
            element.preload = 'metadata';
            element.onloadedmetadata = () => resolve(element.duration);
            element.onerror = () => resolve(-1);
            element.src = src;
          });
        return Promise.all([
          ...clips.map((clip) => duration(new Audio(), `/audio/ruvo-studio/${clip}.mp3`)),
          ...trades.map((trade) =>
            duration(document.createElement('video'), `/video/how-ruvo-works-${trade}-16x9.mp4`),
          ),
        ]);
      },
      { clips: CLIPS, trades: ['hvac', 'plumbing', 'cleaning'] },
    );
    expect(durations).toHaveLength(18);
    for (const seconds of durations) expect(seconds).toBeGreaterThan(2);
  });

  it.each(Object.entries(GUIDES))('the %s guide has its video, poster and captions', async (tab, texts) => {
    const page = await harness.visit('/dashboard/content/');
    const guide = await page.evaluate(async (name) => {
      const video = document.createElement('video');
      video.muted = true;
      video.poster = `/guides/review-widget/${name}-poster.png`;
      const track = document.createElement('track');
      track.kind = 'captions';
      track.srclang = 'en';
      track.default = true;
      track.src = `/guides/review-widget/${name}.vtt`;
      video.append(track);
      video.src = `/guides/review-widget/${name}.mp4`;
      document.body.append(video);
      await new Promise((resolve) => (video.onloadedmetadata = resolve));
      await new Promise((resolve) => (track.readyState === 2 ? resolve(null) : (track.onload = resolve)));
      const poster = new Image();
      poster.src = video.poster;
      await poster.decode();
      return {
        duration: Math.round(video.duration),
        size: [video.videoWidth, video.videoHeight],
        poster: [poster.naturalWidth, poster.naturalHeight],
        cues: [...(track.track.cues ?? [])].map((cue) => [cue.startTime, cue.endTime, (cue as VTTCue).text]),
      };
    }, tab);
    expect(guide.duration).toBe(texts.length * 4);
    expect(guide.size).toEqual([640, 360]);
    expect(guide.poster).toEqual([640, 360]);
    expect(guide.cues).toEqual(texts.map((text, i) => [i * 4, i * 4 + 4, text]));
  });

  it('ships the icons rendered from one mark', async () => {
    const page = await harness.visit('/login/');
    const icons = await page.evaluate(async () => {
      const size = async (src: string) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      };
      return {
        svg: await (await fetch('/icon.svg')).text(),
        small: await size('/icon-192.png'),
        large: await size('/icon-512.png'),
      };
    });
    expect(icons.small).toEqual([192, 192]);
    expect(icons.large).toEqual([512, 512]);
    expect(icons.svg).toContain('<rect width="32" height="32" rx="6" fill="#0A0F1E"/>');
    expect(icons.svg).toContain('<path d="M16 4 28 16 16 28 4 16Z" fill="url(#ruvo-mark-gradient)" opacity="0.95"/>');
    expect(icons.svg).toContain('<path d="M16 10 22 16 16 22 10 16Z" fill="#FFFFFF" opacity="0.92"/>');
  });
});
