'use client';

import { Button } from '@/components/ui/button';
import { PageState } from '@/components/ui/page-state';
import { SettingsPageShell, type SettingsPageShellProps } from './settings-page-shell';

/** A settings screen before its record is in: the skeleton while it loads, else the failure with "Try again". */
export function SettingsReadState({
  shell,
  failed,
  errorTitle,
  onRetry,
}: {
  shell: SettingsPageShellProps;
  failed: boolean;
  errorTitle: string;
  onRetry: () => void;
}) {
  return (
    <SettingsPageShell {...shell}>
      {failed ? (
        <PageState kind="error" title={errorTitle} action={<Button onClick={onRetry}>Try again</Button>} />
      ) : (
        <PageState kind="loading" />
      )}
    </SettingsPageShell>
  );
}
