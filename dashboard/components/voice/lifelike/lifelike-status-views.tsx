'use client';

import type { ReactNode } from 'react';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { ProgressBar } from '@/components/ui/progress-bar';
import { installLine, installPercent, logLabel, type LifelikeVoiceStatus } from '@/lib/voice/lifelike';

/** The box shown when the engine cannot be used: a title, the reason and an optional retry. */
export function LifelikeUnavailable({
  message,
  onRetry,
  retryLabel = 'Try again',
  retryDisabled = false,
}: {
  message: string;
  onRetry?: () => void;
  retryLabel?: string;
  retryDisabled?: boolean;
}) {
  return (
    <div role="alert" className="ruvo-glass-warm flex flex-col items-start gap-2 p-4">
      <span className="font-semibold text-ruvo-text">Lifelike voice unavailable</span>
      <span className="text-body text-ruvo-text-secondary">{message}</span>
      {onRetry ? (
        <Button kind="ghost" disabled={retryDisabled} onClick={onRetry}>
          {retryLabel}
        </Button>
      ) : null}
    </div>
  );
}

function LogLines({ kind, lines }: { kind: 'install' | 'error'; lines: readonly string[] }): ReactNode {
  if (lines.length === 0) return null;
  return (
    <Disclosure summary={logLabel(kind, lines.length)}>
      <pre className="whitespace-pre-wrap text-label text-ruvo-text-muted" data-lifelike-log="">
        {lines.join('\n')}
      </pre>
    </Disclosure>
  );
}

const INSTALL_STEPS = [
  ['Install once', 'Brain downloads the model (~600 MB) and warms it up. Takes a few minutes the first time.'],
  ['Upload a sample', '30 seconds of clean speech is enough. WAV or MP3, 16 kHz+.'],
  ['Speak as you', 'Every greeting, message, and live call uses your cloned voice instantly.'],
] as const;

export function LifelikeInstallView({ busy, onInstall }: { busy: boolean; onInstall: () => void }) {
  return (
    <div className="flex flex-col gap-4">
      <ol className="grid gap-3 md:grid-cols-3">
        {INSTALL_STEPS.map(([title, text], index) => (
          <li key={title} className="ruvo-glass flex flex-col gap-1 p-4">
            <span className="text-label font-semibold text-ruvo-brass">{index + 1}</span>
            <span className="font-semibold text-ruvo-text">{title}</span>
            <span className="text-body text-ruvo-text-secondary">{text}</span>
          </li>
        ))}
      </ol>
      <p className="text-label text-ruvo-text-muted">
        Installed locally on your brain — no third-party voice provider involved.
      </p>
      <div>
        <Button disabled={busy} onClick={onInstall}>
          {busy ? 'Starting…' : 'Install the lifelike voice'}
        </Button>
      </div>
    </div>
  );
}

export function LifelikeProgressView({ status }: { status: LifelikeVoiceStatus }) {
  return (
    <div className="flex flex-col gap-3">
      <span className="font-semibold text-ruvo-text">Installing the lifelike voice model</span>
      {/* The bar's own percentage text rounds the same share. */}
      <ProgressBar value={installPercent(status.progress)} label={installLine(status)} />
      <LogLines kind="install" lines={status.log_tail} />
    </div>
  );
}

export function LifelikeFailedView({
  status,
  busy,
  onReinstall,
}: {
  status: LifelikeVoiceStatus;
  busy: boolean;
  onReinstall: () => void;
}) {
  return (
    <div className="flex flex-col gap-3">
      <LifelikeUnavailable
        message={status.error_message || 'The lifelike voice install failed for an unknown reason.'}
        onRetry={onReinstall}
        retryLabel={busy ? 'Restarting…' : 'Try again'}
        retryDisabled={busy}
      />
      <LogLines kind="error" lines={status.log_tail} />
    </div>
  );
}
