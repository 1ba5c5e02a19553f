// The lifelike (cloned) voice offline: an install that reports itself ready about 16 seconds after it starts, and
// a clip of which only the name and size are kept, never the audio.

import { DASHBOARD_API as D } from '../../../api/paths';
import type { BackendArea, BackendContext } from '../../context';
import type { LocalBffDocument } from '../../document';
import { asObject, clamp, isPlainObject, type JsonObject } from '../../json';
import type { FormEntry, FormFileValue, LocalRequest } from '../../request';
import { route } from '../../routing';

export const INSTALL_MS = 16_000;
/** Past this share of the install the simulated download starts. */
const DOWNLOAD_FROM = 0.4;
export const CLIP_MIN_BYTES = 16_000;
export const CLIP_MAX_BYTES = 52_428_800;

export const CLIP_MISSING = "Missing or invalid 'file' field -- upload a WAV or MP3 voice clip.";
export const CLIP_TOO_SHORT = 'Voice clip is too short -- the lifelike voice needs at least 5 seconds of audio.';
export const CLIP_TOO_LARGE = 'Voice clip is too large -- keep it under 50 MB.';
export const NOT_READY_FOR_CLIP = "Chatterbox isn't ready to accept a clip yet.  Finish the install first.";
export const ALREADY_INSTALLED =
  'Chatterbox is already installed.  Re-uploading a clip will replace the existing sample.';

export interface LifelikeState {
  state: string;
  progress: number;
  last_progress_at: string | null;
  clip: { filename: string; size_bytes: number; uploaded_at: string } | null;
  error_detail: string | null;
}

export interface VoiceRecord {
  tenant_override: string | null;
  chatterbox: LifelikeState;
}

const LIFELIKE_DEFAULTS: LifelikeState = {
  state: 'not_installed',
  progress: 0,
  last_progress_at: null,
  clip: null,
  error_detail: null,
};

/** The stored voice record over its defaults: an older document may lack it or parts of it. */
export function readVoice(doc: LocalBffDocument): VoiceRecord {
  const voice = asObject(doc.voice);
  const stored = asObject(voice.chatterbox);
  const clip = isPlainObject(stored.clip) ? (stored.clip as LifelikeState['clip']) : null;
  return {
    tenant_override: typeof voice.tenant_override === 'string' ? voice.tenant_override : null,
    chatterbox: {
      state: typeof stored.state === 'string' ? stored.state : LIFELIKE_DEFAULTS.state,
      progress: typeof stored.progress === 'number' ? stored.progress : LIFELIKE_DEFAULTS.progress,
      last_progress_at: typeof stored.last_progress_at === 'string' ? stored.last_progress_at : null,
      clip,
      error_detail: typeof stored.error_detail === 'string' ? stored.error_detail : null,
    },
  };
}

export const lifelikeReady = (voice: VoiceRecord) => voice.chatterbox.state === 'ready';

function storeLifelike(context: BackendContext, chatterbox: LifelikeState): void {
  const voice = readVoice(context.documents.loadDocument());
  context.documents.patchDocument('voice', { ...voice, chatterbox });
}

const LOG_TAILS: Readonly<Record<string, readonly string[]>> = {
  installing: ['Preparing the chatterbox environment...', 'Installing python deps...'],
  downloading: ['Installed python deps', 'Downloading the lifelike voice model (~600 MB)...'],
  ready: ['Voice model loaded.', 'Ready to clone.'],
};

function statusView(state: LifelikeState) {
  const installState = state.state === 'downloading' ? 'installing' : state.state;
  const known = ['ready', 'installing', 'failed'].includes(installState) ? installState : 'not_installed';
  const logTail = state.state === 'failed' ? [state.error_detail ?? 'Install failed.'] : (LOG_TAILS[state.state] ?? []);
  return {
    install_state: known,
    progress: state.progress,
    log_tail: [...logTail],
    error_message: state.error_detail,
    voice_clip_path: state.clip ? `local://chatterbox/${state.clip.filename}` : null,
    has_clone: state.clip !== null,
    last_updated_at: state.last_progress_at,
  };
}

/** Reading the status moves a running install on by the time passed since it started. */
export function lifelikeStatus(context: BackendContext) {
  const state = readVoice(context.documents.loadDocument()).chatterbox;
  if (state.state !== 'installing' && state.state !== 'downloading') return statusView(state);
  const now = context.times.nowMs();
  const started = state.last_progress_at === null ? now : Date.parse(state.last_progress_at);
  const elapsed = clamp((now - (Number.isFinite(started) ? started : now)) / INSTALL_MS, 0, 1);
  if (elapsed >= 1) {
    const ready = {
      ...state,
      state: 'ready',
      progress: 1,
      last_progress_at: context.times.nowIso(),
      error_detail: null,
    };
    storeLifelike(context, ready);
    return statusView(ready);
  }
  if (elapsed > DOWNLOAD_FROM && state.state === 'installing') {
    const downloading = { ...state, state: 'downloading', progress: elapsed };
    storeLifelike(context, downloading);
    return statusView(downloading);
  }
  return statusView({ ...state, progress: elapsed });
}

export function installLifelike(context: BackendContext) {
  const state = readVoice(context.documents.loadDocument()).chatterbox;
  if (state.state === 'ready') context.refuse(ALREADY_INSTALLED);
  storeLifelike(context, {
    ...state,
    state: 'installing',
    progress: 0.05,
    last_progress_at:
      state.state === 'installing' && state.last_progress_at !== null ? state.last_progress_at : context.times.nowIso(),
    error_detail: null,
  });
  return lifelikeStatus(context);
}

function uploadedFile(body: unknown): FormFileValue | null {
  if (!Array.isArray(body)) return null;
  const entry = (body as FormEntry[]).find((candidate) => isPlainObject(candidate) && candidate.name === 'file');
  const value = entry?.value as JsonObject | string | undefined;
  return isPlainObject(value) && value.kind === 'file' ? (value as unknown as FormFileValue) : null;
}

export function uploadClip(context: BackendContext, request: LocalRequest) {
  const file = uploadedFile(request.body);
  if (!file) context.refuse(CLIP_MISSING);
  if (file.size < CLIP_MIN_BYTES) context.refuse(CLIP_TOO_SHORT);
  if (file.size > CLIP_MAX_BYTES) context.refuse(CLIP_TOO_LARGE);
  const state = readVoice(context.documents.loadDocument()).chatterbox;
  if (state.state !== 'ready') context.refuse(NOT_READY_FOR_CLIP);
  const now = context.times.nowIso();
  storeLifelike(context, {
    ...state,
    clip: { filename: file.name, size_bytes: file.size, uploaded_at: now },
    last_progress_at: now,
  });
  return lifelikeStatus(context);
}

export const lifelikeVoiceRoutes: BackendArea = {
  voice: [
    route('POST', `${D}/voice/chatterbox/install`, installLifelike),
    route('GET', `${D}/voice/chatterbox/status`, lifelikeStatus),
    route('POST', `${D}/voice/chatterbox/clone`, uploadClip),
  ],
};
