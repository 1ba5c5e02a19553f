'use client';

import { Check } from 'lucide-react';
import { useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { ConfirmDialog } from '@/components/ui/confirm-dialog';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import {
  MODE_KEY,
  modeConfirmation,
  OPERATING_MODES,
  readModeReply,
  SWITCH_FAILED_FALLBACK,
  SWITCH_FAILED_TITLE,
  switchedTitle,
  type ModeInfo,
  type OperatingMode,
} from '@/lib/answering/modes';
import { cn } from '@/lib/cn';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';

const TITLE = 'How Ruvo answers';

function ModeCard({
  info,
  current,
  switching,
  onPress,
}: {
  info: ModeInfo;
  current: boolean;
  switching: boolean;
  onPress: () => void;
}) {
  const inert = current || switching;
  return (
    <button
      type="button"
      data-mode={info.mode}
      aria-pressed={current}
      aria-disabled={inert || undefined}
      title={current ? 'This is already how Ruvo is running.' : switching ? 'Switching modes…' : undefined}
      onClick={() => {
        if (!inert) onPress();
      }}
      className={cn(
        'ruvo-glass flex w-full flex-col gap-1.5 p-4 text-left',
        current ? 'border-ruvo-brass ring-1 ring-ruvo-brass' : 'ruvo-glass-hover',
        inert ? 'cursor-default' : 'cursor-pointer',
      )}
    >
      <span className="flex items-center gap-2">
        <span className="text-body font-semibold text-ruvo-text">{info.label}</span>
        <span className="rounded-full border border-ruvo-border-bright px-2 text-label text-ruvo-text-secondary">
          {info.badge}
        </span>
        {current ? (
          <span className="ml-auto inline-flex items-center gap-1 rounded-full bg-ruvo-brass-soft px-2 text-label text-ruvo-brass">
            <Check aria-hidden="true" className="size-3" /> Current
          </span>
        ) : (
          <span className="ml-auto text-label text-ruvo-text-muted">{switching ? 'Switching…' : 'Tap to switch'}</span>
        )}
      </span>
      <span className="text-body text-ruvo-text-secondary">{info.description}</span>
      {info.warning ? <span className="text-label text-ruvo-warn">⚠ {info.warning}</span> : null}
    </button>
  );
}

/** The answering mode: four cards, the two that reach real customers asking first. */
export function ModeScreen() {
  const { data } = useSWR(MODE_KEY, fetchKey, { revalidateOnFocus: false });
  const { mutate } = useSWRConfig();
  const push = useToast();
  const [pending, setPending] = useState<OperatingMode | null>(null);
  const [target, setTarget] = useState<OperatingMode | null>(null);

  if (data === undefined) {
    return (
      <SettingsPageShell eyebrow="Safety" title={TITLE}>
        <Skeleton className="h-48" />
      </SettingsPageShell>
    );
  }
  const reply = readModeReply(data);
  const support = deployment.mailboxes.support;
  if (!reply.available) {
    return (
      <SettingsPageShell
        eyebrow="Safety"
        title={TITLE}
        subtitle={`This screen is only available when Ruvo is fully running. Stuck? E-mail ${support}.`}
      >
        <div data-mode-unavailable="" className="ruvo-glass p-4 text-body text-ruvo-text-secondary">
          The answering mode can be changed in the live app and in the local demo. If a real install shows this, please
          tell us at {support}.
        </div>
      </SettingsPageShell>
    );
  }

  const switchTo = async (mode: OperatingMode) => {
    setTarget(mode);
    try {
      await api.setOperatingMode(mode);
      push({ kind: 'success', title: switchedTitle(mode) });
      await mutate(MODE_KEY).catch(() => {});
    } catch (error) {
      push({
        kind: 'error',
        title: SWITCH_FAILED_TITLE,
        description: error instanceof ApiError && error.message ? error.message : SWITCH_FAILED_FALLBACK,
      });
    } finally {
      setTarget(null);
      setPending(null);
    }
  };

  const press = (mode: OperatingMode) => {
    if (target !== null || mode === reply.current) return;
    if (modeConfirmation(mode)) setPending(mode);
    else void switchTo(mode);
  };

  const confirmation = pending ? modeConfirmation(pending) : null;
  return (
    <SettingsPageShell eyebrow="Safety" title={TITLE} subtitle="How Ruvo talks to customers right now.">
      <div data-screen="settings-mode" className="flex flex-col gap-3">
        {OPERATING_MODES.map((info) => (
          <ModeCard
            key={info.mode}
            info={info}
            current={info.mode === reply.current}
            switching={info.mode === target}
            onPress={() => press(info.mode)}
          />
        ))}
        <p className="text-label text-ruvo-text-muted">
          Every mode change is saved with who switched it and when, so you can see the history later.
        </p>
      </div>
      <ConfirmDialog
        open={confirmation !== null}
        title={confirmation?.title}
        description={confirmation?.description}
        confirmLabel={confirmation?.confirmLabel}
        danger={confirmation?.danger}
        busy={target !== null}
        onClose={() => {
          if (target === null) setPending(null);
        }}
        onConfirm={() => {
          if (pending && target === null) void switchTo(pending);
        }}
      />
    </SettingsPageShell>
  );
}
