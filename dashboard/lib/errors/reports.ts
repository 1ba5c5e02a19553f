// Client error reports: what the page sends to the API service when something breaks in it, with every secret the
// message, stack or route may carry taken out first, and at most one report per five seconds.
import { APP_VERSION } from '../desktop/version';

export const CLIENT_ERRORS_PATH = '/v1/dashboard/client-errors';
export const REPORT_INTERVAL_MS = 5_000;
export const UNKNOWN_ERROR_MESSAGE = 'Unknown renderer error';

const LIMITS = { message: 500, stack: 4_000, route: 300, version: 32 } as const;

export interface ClientErrorReport {
  message: string;
  stack?: string;
  route: string;
  app_version: string;
}

const REDACTED = '[redacted]';

// In this order; each is case-insensitive and global.
const REDACTIONS: readonly [RegExp, string][] = [
  [/Bearer\s+\S+/gi, `Bearer ${REDACTED}`],
  // The query parameter keeps its "?" or "&"; the name goes with the next rule.
  [/([?&](?:code|state|access_token|refresh_token|token|id_token|sso_ticket)=)[^&\s#]*/gi, `$1${REDACTED}`],
  [/\b(?:access_token|refresh_token|id_token|token|code|state|sso_ticket)=[^\s&#]*/gi, REDACTED],
  [/[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,}/gi, REDACTED],
  // A reset or invite link carries its one-time token as the path's last segment.
  [/\/(reset|invite)\/[^/?#\s]+/gi, `/$1/${REDACTED}`],
];

/** The text with bearer tokens, token-like parameters, one-time link tokens and e-mail addresses replaced. */
export function redact(text: string): string {
  return REDACTIONS.reduce((value, [pattern, replacement]) => value.replace(pattern, replacement), text);
}

const redactAndCut = (text: string, limit: number) => redact(text).slice(0, limit);

export function buildClientErrorReport(error: unknown, route = '/', version: string = APP_VERSION): ClientErrorReport {
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : UNKNOWN_ERROR_MESSAGE;
  const stack = error instanceof Error && typeof error.stack === 'string' ? error.stack : undefined;
  return {
    message: redactAndCut(message, LIMITS.message),
    ...(stack === undefined ? {} : { stack: redactAndCut(stack, LIMITS.stack) }),
    route: redactAndCut(route || '/', LIMITS.route),
    app_version: version.slice(0, LIMITS.version),
  };
}

export interface ErrorReporterDeps {
  now(): number;
  post(path: string, report: ClientErrorReport): Promise<unknown>;
}

/** A sender that accepts one report per interval and forgets every failure of its own. */
export function createErrorReporter(deps: ErrorReporterDeps): (report: ClientErrorReport) => void {
  let last: number | undefined;
  return (report) => {
    const now = deps.now();
    if (last !== undefined && now - last < REPORT_INTERVAL_MS) return;
    last = now;
    try {
      deps.post(CLIENT_ERRORS_PATH, report).catch(() => {});
    } catch {
      // A report that cannot even be sent is dropped like one the service refused.
    }
  };
}
