// Subscribing this browser to Web Push: the key from the service, the page's service-worker registration, the
// subscription handed back to the service. A page that never registered a worker has no registration to wait for,
// so the wait is bounded.
import { ApiError } from '../api/errors';

export type PushStatus = 'not checked' | 'subscribed' | 'unavailable';

export const NO_WEB_PUSH = 'This browser does not support Web Push.';
export const PUSH_NOT_CONFIGURED = 'Web Push is not configured.';
/** How long the flow waits for a registration to become active. */
export const REGISTRATION_WAIT_MS = 10_000;

/** The VAPID key's bytes: base64url without padding, made standard base64 and decoded. */
export function applicationServerKey(base64url: string): Uint8Array<ArrayBuffer> {
  const padded = base64url + '='.repeat((4 - (base64url.length % 4)) % 4);
  const standard = padded.replace(/-/g, '+').replace(/_/g, '/');
  const binary = atob(standard);
  const bytes = new Uint8Array(new ArrayBuffer(binary.length));
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

export interface PushSubscriptionLike {
  toJSON(): { endpoint?: string; keys?: Record<string, string> };
}

export interface PushRegistrationLike {
  pushManager: {
    subscribe(options: { userVisibleOnly: boolean; applicationServerKey: Uint8Array }): Promise<PushSubscriptionLike>;
  };
}

export interface WebPushDeps {
  vapidKey(): Promise<unknown>;
  subscribe(body: { endpoint: string; p256dh: string; auth: string }): Promise<unknown>;
  /** The page's service-worker container, or undefined without support. */
  serviceWorker: ServiceWorkerContainerLike | undefined;
  /** True when the page has a push manager. */
  hasPushManager: boolean;
  /** Resolves after the given time (the page's timer). */
  sleep(ms: number): Promise<void>;
}

export interface ServiceWorkerContainerLike {
  getRegistration(): Promise<unknown>;
  readonly ready: Promise<unknown>;
}

/** The message a failure carries, else the "not configured" text. */
export function pushFailureMessage(error: unknown): string {
  if (error instanceof ApiError || error instanceof Error) return error.message.trim() || PUSH_NOT_CONFIGURED;
  return PUSH_NOT_CONFIGURED;
}

/**
 * The page's registration once active. None registered fails at once (nothing would ever become ready), and the
 * wait for an active one is bounded; both say push is not set up here.
 */
async function readyRegistration(container: ServiceWorkerContainerLike, sleep: WebPushDeps['sleep']) {
  const registered = await container.getRegistration();
  if (!registered) throw new Error(PUSH_NOT_CONFIGURED);
  const timeout = sleep(REGISTRATION_WAIT_MS).then(() => {
    throw new Error(PUSH_NOT_CONFIGURED);
  });
  return (await Promise.race([container.ready, timeout])) as PushRegistrationLike;
}

/** Runs the whole flow; resolves on success and rejects with the failure. */
export async function enableWebPush(deps: WebPushDeps): Promise<void> {
  const reply = await deps.vapidKey();
  const key =
    typeof reply === 'object' && reply !== null
      ? (reply as { vapid_public_key?: unknown }).vapid_public_key
      : undefined;
  if (!deps.serviceWorker || !deps.hasPushManager) throw new Error(NO_WEB_PUSH);
  if (typeof key !== 'string' || key.trim() === '') throw new Error(PUSH_NOT_CONFIGURED);
  const registration = await readyRegistration(deps.serviceWorker, deps.sleep);
  const subscription = await registration.pushManager.subscribe({
    userVisibleOnly: true,
    applicationServerKey: applicationServerKey(key.trim()),
  });
  const json = subscription.toJSON();
  await deps.subscribe({ endpoint: json.endpoint ?? '', p256dh: json.keys?.p256dh ?? '', auth: json.keys?.auth ?? '' });
}
