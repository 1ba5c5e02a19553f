// Voice engines, the default engine, the catalogue of voices and the preview stand-in. The lifelike voice and
// the phrase rules have files of their own.

import { DASHBOARD_API as D } from '../../api/paths';
import { DEFAULT_FEMALE_VOICE_ID, DEFAULT_MALE_VOICE_ID, VOICE_CATALOGUE } from '../../voice/catalogue';
import type { BackendArea, BackendContext } from '../context';
import { asObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { lifelikeVoiceRoutes, readVoice, lifelikeReady } from './voice/lifelike';
import { voiceRuleRoutes } from './voice/rules';

export const PREVIEW_DISABLED =
  'Cloud voice previews are disabled in the desktop bundle — use the Ruvo Studio engine for canned phrases or sign in so the hosted brain can speak arbitrary text.';
export const CHATTERBOX_NOT_READY =
  "Chatterbox isn't ready yet.  Install the voice model and upload a voice clip before setting it as the default.";

const ENGINES = ['ruvo-studio', 'browser', 'chatterbox'] as const;
const DEFAULT_ENGINE = 'ruvo-studio';

const PROVIDERS = [
  {
    engine: 'ruvo-studio',
    display_name: 'Ruvo Studio voice (default)',
    description:
      'The same neural Ruvo voice you hear on the website — pre-rendered, low-latency, works offline.  Best fit for the canned phrases on this page.',
    supports_voice_cloning: false,
  },
  {
    engine: 'browser',
    display_name: 'OS browser voices',
    description: "Falls back to your system's built-in voices.  Always available, but quality varies by device.",
    supports_voice_cloning: false,
  },
  {
    engine: 'chatterbox',
    display_name: 'Chatterbox · cloned voice',
    description:
      "A custom voice cloned from a clip of your own, so callers hear you. It runs on Ruvo's cloud service, which manages the credentials for you.",
    supports_voice_cloning: true,
  },
];

export function voiceProviders() {
  return {
    default_engine: DEFAULT_ENGINE,
    providers: PROVIDERS.map((provider) => ({ ...provider, available: true, requires: [], detail: null })),
  };
}

export function voiceCatalog() {
  return {
    voices: VOICE_CATALOGUE.map((entry) => ({
      id: entry.id,
      label: entry.label,
      gender: entry.gender,
      style: entry.style,
      sample_text: entry.sampleText,
      cost_note: entry.costNote,
      blurb: entry.blurb,
    })),
    default_female_id: DEFAULT_FEMALE_VOICE_ID,
    default_male_id: DEFAULT_MALE_VOICE_ID,
    clone_default_off: true,
  };
}

export function voiceSettings(context: BackendContext) {
  const override = readVoice(context.documents.loadDocument()).tenant_override;
  return {
    default_engine: override ?? DEFAULT_ENGINE,
    engine_source: override === null ? 'brain' : 'tenant',
    tenant_override: override,
  };
}

export function setDefaultEngine(context: BackendContext, request: LocalRequest) {
  const engine = asObject(request.body).default_engine ?? null;
  if (engine !== null && !(ENGINES as readonly unknown[]).includes(engine)) {
    context.refuse(`Unsupported voice engine: ${String(engine)}. Expected ruvo-studio | browser | chatterbox | null.`);
  }
  const voice = readVoice(context.documents.loadDocument());
  if (engine === 'chatterbox' && !(lifelikeReady(voice) && voice.chatterbox.clip !== null)) {
    context.refuse(CHATTERBOX_NOT_READY);
  }
  context.documents.patchDocument('voice', { ...voice, tenant_override: engine });
  return voiceSettings(context);
}

export const voicePreviewRoutes: BackendArea = {
  'voice-preview': [route('POST', `${D}/voice/preview`, () => ({ error: PREVIEW_DISABLED }))],
};

export const voiceRoutes: BackendArea = {
  voice: [
    route('GET', `${D}/voice/providers`, voiceProviders),
    route('GET', `${D}/voice/catalog`, voiceCatalog),
    route('GET', `${D}/voice/settings`, voiceSettings),
    route('PUT', `${D}/voice/settings`, setDefaultEngine),
    ...(lifelikeVoiceRoutes.voice ?? []),
    ...(voiceRuleRoutes.voice ?? []),
  ],
};
