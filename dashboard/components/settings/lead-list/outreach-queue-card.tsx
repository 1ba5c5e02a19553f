'use client';

import { Play, RefreshCw } from 'lucide-react';
import { useCallback, useEffect, useState } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { brainApi, getBrainConfig } from '@/lib/marketing';
import { queueErrorText, queueLine, runLine } from '@/lib/marketing/lead-list';
import { outreachSnapshotOf, type OutreachSnapshot } from '@/lib/marketing/outreach';

/** The live outreach queue with a manual run; read when the card is first shown. */
export function OutreachQueueCard() {
  const [snapshot, setSnapshot] = useState<OutreachSnapshot | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [lastRun, setLastRun] = useState<string | null>(null);

  const guarded = useCallback(async (work: () => Promise<void>) => {
    setLoading(true);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError(queueErrorText(failure));
    } finally {
      setLoading(false);
    }
  }, []);

  const refresh = useCallback(
    () => guarded(async () => setSnapshot(outreachSnapshotOf(await brainApi.outreachSnapshot()))),
    [guarded],
  );

  const runNow = () =>
    guarded(async () => {
      setLastRun(runLine(await brainApi.outreachRun()));
      setSnapshot(outreachSnapshotOf(await brainApi.outreachSnapshot()));
    });

  useEffect(() => {
    void refresh();
  }, [refresh]);

  return (
    <Card tone="ledger">
      <div className="flex flex-col gap-2" data-queue-card>
        <div className="flex flex-wrap items-baseline justify-between gap-2">
          <h2 className="text-body font-semibold text-ruvo-text">Live outreach queue</h2>
          {snapshot ? (
            <span className="text-label text-ruvo-text-muted" data-tenant>
              tenant: {snapshot.tenant_id}
            </span>
          ) : null}
        </div>
        {error !== null ? (
          <p className="text-label text-ruvo-crit" data-queue-error>
            {error}
          </p>
        ) : null}
        <p className="text-body text-ruvo-text-secondary" data-queue-line>
          {loading ? ' Loading queue…' : snapshot ? queueLine(snapshot.queue) : ''}
        </p>
        {lastRun !== null ? (
          <p className="text-label text-ruvo-text-secondary" data-last-run>
            {lastRun}
          </p>
        ) : null}
        <div className="flex flex-wrap gap-2">
          <Button onClick={() => void runNow()} disabled={loading}>
            <Play aria-hidden="true" className="size-4" /> Run now
          </Button>
          <Button kind="ghost" onClick={() => void refresh()} disabled={loading}>
            <RefreshCw aria-hidden="true" className="size-4" /> Refresh
          </Button>
        </div>
        <p className="text-label text-ruvo-text-muted" data-brain-base>
          Brain: {getBrainConfig().baseUrl}
        </p>
      </div>
    </Card>
  );
}
