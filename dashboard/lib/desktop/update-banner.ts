// The update banner's logic: check for an update, install it in the background, and say what happened.
export const UPDATE_CHECK_INTERVAL_MS = 21_600_000;

export type UpdateState =
  | { kind: 'idle' }
  | { kind: 'available'; version: string; notes: string | null }
  | { kind: 'installing'; version: string }
  | { kind: 'restart'; version: string }
  | { kind: 'install_failed'; version: string; reason: string };

export const IDLE: UpdateState = { kind: 'idle' };

export const UNEXPECTED_INSTALL_ERROR = 'Background install raised an unexpected error.';
export const INCOMPLETE_INSTALL = "The installer didn't complete -- download the new version manually.";
export const NO_RUNTIME_RESTART = 'Cannot restart -- desktop runtime not available.';
export const RESTART_FAILED = 'Restart failed -- please close and reopen Ruvo manually.';

interface UpdateCheck {
  available?: boolean;
  version?: string | null;
  notes?: string | null;
}

interface UpdateOutcome extends UpdateCheck {
  installed?: boolean;
  error?: string | null;
}

export interface UpdateFlowDeps {
  checkForUpdates(): Promise<unknown>;
  checkAndInstallUpdates(): Promise<unknown>;
  setState(state: UpdateState): void;
  /** False once the banner is gone: its results are then dropped. */
  alive(): boolean;
  console: Pick<Console, 'info' | 'warn'>;
}

const filled = (value: unknown): value is string => typeof value === 'string' && value !== '';

/** One check and, when an update is offered, its installation. */
export async function runUpdateCheck(deps: UpdateFlowDeps): Promise<void> {
  const set = (state: UpdateState) => {
    if (deps.alive()) deps.setState(state);
  };
  let check: UpdateCheck | null;
  try {
    check = (await deps.checkForUpdates()) as UpdateCheck | null;
  } catch (error) {
    deps.console.warn('[updater] check_for_updates failed', error);
    return;
  }
  if (!deps.alive()) return;
  if (!check?.available || !filled(check.version)) {
    if (check?.available === false) deps.console.info('[updater] up to date');
    return;
  }
  const version = check.version;
  set({ kind: 'available', version, notes: check.notes ?? null });
  set({ kind: 'installing', version });
  let outcome: UpdateOutcome | null;
  try {
    outcome = (await deps.checkAndInstallUpdates()) as UpdateOutcome | null;
  } catch (error) {
    deps.console.warn('[updater] check_and_install_updates threw', error);
    set({
      kind: 'install_failed',
      version,
      reason: error instanceof Error ? error.message : UNEXPECTED_INSTALL_ERROR,
    });
    return;
  }
  if (outcome?.installed && filled(outcome.version)) {
    deps.console.info(`[updater] installed ${outcome.version}; relaunch required`);
    set({ kind: 'restart', version: outcome.version });
  } else if (outcome?.available) {
    deps.console.warn(
      `[updater] update offered but install did not complete -- ${outcome.error || 'no error reported'}`,
    );
    set({
      kind: 'install_failed',
      version: filled(outcome.version) ? outcome.version : version,
      reason: outcome.error || INCOMPLETE_INSTALL,
    });
  } else if (filled(outcome?.error)) {
    // The second check failed: nothing was installed, so a restart would run this same version.
    deps.console.warn(`[updater] install check failed -- ${outcome.error}`);
    set({ kind: 'install_failed', version, reason: outcome.error });
  } else {
    // Withdrawn between the two checks: nothing to install, nothing to say.
    set(IDLE);
  }
}

export interface BannerText {
  title: string;
  line: string;
}

export function bannerText(state: UpdateState, restartError: string | null): BannerText | null {
  switch (state.kind) {
    case 'idle':
      return null;
    case 'available':
      return { title: `Ruvo ${state.version} is available.`, line: 'Downloading in the background…' };
    case 'installing':
      return { title: `Installing Ruvo ${state.version}…`, line: 'This usually takes under a minute.' };
    case 'restart':
      return { title: `Ruvo ${state.version} is ready.`, line: restartError || 'Restart to apply the update.' };
    case 'install_failed':
      return { title: `Ruvo ${state.version} install needs your help.`, line: state.reason };
  }
}

/** Asks the shell to restart; answers the error text to show when it could not. */
export async function restartApp(
  relaunch: (() => Promise<unknown>) | null,
  log: Pick<Console, 'error'>,
): Promise<string | null> {
  if (!relaunch) return NO_RUNTIME_RESTART;
  try {
    await relaunch();
    return null;
  } catch (error) {
    log.error('[updater] relaunch failed', error);
    return error instanceof Error && error.message ? error.message : RESTART_FAILED;
  }
}
