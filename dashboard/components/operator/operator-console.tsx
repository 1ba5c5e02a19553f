'use client';

import { useCallback, useEffect, useState } from 'react';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { PageHeader } from '@/components/ui/page-header';
import { useToast } from '@/components/ui/toast';
import { apiMessageOr } from '@/lib/api/errors';
import type { ResearchTarget } from '@/lib/operator/api';
import {
  consoleData,
  DEFAULT_TARGETS,
  dollars,
  EMPTY_CONSOLE,
  readCycle,
  runTargets,
  stubbedBackends,
  type ConsoleData,
  type OperatorCycle,
} from '@/lib/operator/console';
import { operator, operatorSnapshot, operatorToken } from '@/lib/operator/page';
import { OperatorTabs } from './operator-tabs';
import { ResearchTargets } from './research-targets';

/** The daily run: trigger a cycle of the internal AI OS, read its digest and what each agent produced. */
export function OperatorConsole() {
  const toast = useToast();
  const [loading, setLoading] = useState(true);
  const [running, setRunning] = useState(false);
  const [cycle, setCycle] = useState<OperatorCycle | null>(null);
  const [data, setData] = useState<ConsoleData>(EMPTY_CONSOLE);
  const [stubbed, setStubbed] = useState<string[] | null>(null);
  const [targets, setTargets] = useState<ResearchTarget[]>(() => DEFAULT_TARGETS.map((row) => ({ ...row })));

  const load = useCallback(async () => {
    setLoading(true);
    // The snapshot only decides a notice over the leads; it is not waited for, and a failure leaves it unknown.
    operatorSnapshot().then(
      (snapshot) => setStubbed(stubbedBackends(snapshot)),
      () => setStubbed(null),
    );
    try {
      const last = readCycle(await operator.status());
      setCycle(last);
      if (!last) {
        setData(EMPTY_CONSOLE);
        return;
      }
      const [leads, outreach, content, sales] = await Promise.all([
        operator.leads(),
        operator.outreach(),
        operator.content(),
        operator.sales(),
      ]);
      setData(consoleData(leads, outreach, content, sales));
    } catch (error) {
      toast({ kind: 'error', title: apiMessageOr(error, 'failed to load') });
    } finally {
      setLoading(false);
    }
  }, [toast]);

  useEffect(() => {
    void load();
  }, [load]);

  async function run() {
    if (running) return;
    const send = runTargets(targets);
    if (send.length === 0) {
      toast({ kind: 'warn', title: 'Add at least one (niche, city) pair' });
      return;
    }
    setRunning(true);
    try {
      await operator.runCycle(send);
      toast({ kind: 'success', title: 'Internal-OS cycle complete' });
      await load();
    } catch (error) {
      toast({ kind: 'error', title: apiMessageOr(error, 'cycle failed') });
    } finally {
      setRunning(false);
    }
  }

  const stats = cycle?.stats;
  const tiles: [string, string][] = [
    ['Qualified', String(stats?.leads_qualified ?? 0)],
    ['Outreach steps', String(stats?.outreach_steps ?? 0)],
    ['Sales convos', String(stats?.sales_deals ?? 0)],
    ['MRR', dollars(stats?.mrr_cents ?? 0)],
  ];
  return (
    <div data-screen="operator" className="flex flex-col gap-6">
      <PageHeader
        title="Daily run"
        kicker="Trigger the internal AI OS, review the digest, and drill into the artefacts each agent produced."
        actions={
          <Button kind="ghost" onClick={() => operatorToken.clear()}>
            Sign out
          </Button>
        }
      />
      <Card tone="ledger" className="flex flex-col gap-4">
        <h2 className="text-body font-semibold text-ruvo-text">Run cycle</h2>
        <ResearchTargets rows={targets} onChange={setTargets} />
        <div className="flex flex-wrap items-center gap-3">
          <Button disabled={running} onClick={() => void run()}>
            {running ? 'Running…' : 'Run daily cycle'}
          </Button>
          <Button kind="ghost" disabled={loading || running} onClick={() => void load()}>
            Refresh
          </Button>
          {cycle ? (
            <span data-last-cycle className="text-label text-ruvo-text-muted">
              {`Last cycle: ${new Date(cycle.generated_at).toLocaleString()}`}
            </span>
          ) : null}
        </div>
      </Card>
      <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
        {tiles.map(([label, value]) => (
          <div key={label} data-tile={label} className="ruvo-glass flex flex-col gap-1 p-4">
            <dt className="ruvo-eyebrow">{label}</dt>
            <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">{value}</dd>
          </div>
        ))}
      </dl>
      <OperatorTabs loading={loading} cycle={cycle} data={data} stubbed={stubbed} />
    </div>
  );
}
