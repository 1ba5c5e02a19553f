'use client';

import { useState, type ReactNode } from 'react';
import { ExternalLink } from '@/components/forms/external-link';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import { cn } from '@/lib/cn';
import {
  agentName,
  dollars,
  fieldText as text,
  sampleDataNotice,
  scoreTone,
  statNumber,
  type ConsoleData,
  type OperatorCycle,
} from '@/lib/operator/console';

const TABS = ['Digest', 'Leads', 'Outreach', 'Content calendar', 'Sales inbox'] as const;
type Tab = (typeof TABS)[number];

const SCORE_CLASSES = { green: 'text-ruvo-ok', amber: 'text-ruvo-warn', red: 'text-ruvo-crit' } as const;

const when = (iso: unknown) => {
  const date = new Date(text(iso));
  return Number.isNaN(date.getTime()) ? text(iso) : date.toLocaleString();
};

function Empty({ title, description }: { title: string; description: string }) {
  return <PageState kind="empty" title={title} description={description} />;
}

function Block({ children }: { children: ReactNode }) {
  return <div className="ruvo-glass flex flex-col gap-1 p-4">{children}</div>;
}

function Digest({ cycle }: { cycle: OperatorCycle | null }) {
  if (!cycle) {
    return (
      <Empty
        title="No cycle has run yet"
        description="Use the Run cycle button above to kick off the internal AI OS."
      />
    );
  }
  return (
    <div className="flex flex-col gap-3">
      <Block>
        <h3 className="ruvo-eyebrow">Headline</h3>
        <p className="text-body text-ruvo-text">{cycle.headline}</p>
      </Block>
      <Block>
        <h3 className="ruvo-eyebrow">SMS preview</h3>
        <p className="whitespace-pre-wrap text-body text-ruvo-text">{cycle.sms_body}</p>
      </Block>
      <Block>
        <h3 className="ruvo-eyebrow">Per-agent summaries</h3>
        <ul className="flex flex-col gap-2">
          {cycle.reports.map((report, index) => (
            <li key={`${report.agent}-${index}`} data-report={report.agent} className="flex flex-col">
              <span className="text-body font-medium text-ruvo-text">{agentName(report.agent)}</span>
              <span className="text-label text-ruvo-text-muted">{when(report.generated_at)}</span>
              <span className="text-body text-ruvo-text-secondary">{report.summary}</span>
            </li>
          ))}
        </ul>
      </Block>
    </div>
  );
}

function Leads({ data, stubbed }: { data: ConsoleData; stubbed: readonly string[] | null }) {
  if (data.leads.length === 0)
    return <Empty title="No leads yet" description="Run a cycle to populate the lead pipeline." />;
  const notice = sampleDataNotice(stubbed);
  return (
    <div className="flex flex-col gap-3">
      {notice ? (
        <p data-sample-notice className="text-body text-ruvo-warn">
          {notice}
        </p>
      ) : null}
      <table className="w-full text-left text-body">
        <thead className="text-label text-ruvo-text-muted">
          <tr>
            <th className="py-2">Business</th>
            <th className="py-2">Niche · City</th>
            <th className="py-2">Score</th>
            <th className="py-2">Est. job value</th>
            <th className="py-2">Owner</th>
          </tr>
        </thead>
        <tbody>
          {data.leads.map((lead, index) => {
            const score = statNumber(lead.score);
            return (
              <tr
                key={text(lead.lead_id) || index}
                data-lead={text(lead.lead_id)}
                className="border-t border-ruvo-border"
              >
                <td className="py-2">
                  <span className="block text-ruvo-text">{text(lead.business_name)}</span>
                  {text(lead.website) ? (
                    <span className="block text-label text-ruvo-text-muted">{text(lead.website)}</span>
                  ) : null}
                </td>
                <td className="py-2 text-ruvo-text-secondary">{`${text(lead.niche)} · ${text(lead.city)}`}</td>
                <td data-score={scoreTone(score)} className={cn('py-2 font-semibold', SCORE_CLASSES[scoreTone(score)])}>
                  {score}
                </td>
                <td className="py-2 text-ruvo-text-secondary">
                  {`$${statNumber(lead.estimated_job_value_low)}–$${statNumber(lead.estimated_job_value_high)}`}
                </td>
                <td className="py-2 text-ruvo-text-secondary">{text(lead.decision_maker_name) || '—'}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}

function Outreach({ data }: { data: ConsoleData }) {
  if (data.steps.length === 0) {
    return (
      <Empty
        title="Outreach queue is empty"
        description="Run a cycle with at least one qualified lead to populate the queue."
      />
    );
  }
  return (
    <div className="flex flex-col gap-3">
      {data.steps.map((step, index) => (
        <Block key={`${text(step.lead_id)}-${index}`}>
          <p className="ruvo-eyebrow">{`${text(step.stage).replaceAll('_', ' ')} · ${text(step.channel)}`}</p>
          <p className="text-label text-ruvo-text-muted">{when(step.scheduled_for)}</p>
          {text(step.subject) ? <p className="text-body font-medium text-ruvo-text">{text(step.subject)}</p> : null}
          <p className="whitespace-pre-wrap text-body text-ruvo-text-secondary">{text(step.body)}</p>
          <p className="text-label text-ruvo-brass">{`CTA → ${text(step.cta)}`}</p>
        </Block>
      ))}
    </div>
  );
}

function Content({ data }: { data: ConsoleData }) {
  if (data.plan.length === 0 && data.posts.length === 0) {
    return <Empty title="No content scheduled" description="Run a cycle to generate this week's calendar." />;
  }
  return (
    <div className="grid gap-4 md:grid-cols-2">
      <section className="flex flex-col gap-2">
        <h3 className="ruvo-eyebrow">{`Plan (${data.plan.length})`}</h3>
        {data.plan.map((day, index) => (
          <Block key={index}>
            <p className="text-body font-medium text-ruvo-text">{text(day.day)}</p>
            <p className="text-body text-ruvo-text-secondary">{text(day.angle)}</p>
            <p className="text-label text-ruvo-text-muted">{text(day.sample_caption)}</p>
          </Block>
        ))}
      </section>
      <section className="flex flex-col gap-2">
        <h3 className="ruvo-eyebrow">{`Postiz queue (${data.posts.length})`}</h3>
        {data.posts.map((post, index) => (
          <Block key={text(post.post_id) || index}>
            <p className="text-label text-ruvo-text-muted">{when(post.scheduled_for)}</p>
            <p className="text-label text-ruvo-text-secondary">
              {(Array.isArray(post.platforms) ? post.platforms.map(String) : []).join(' · ')}
            </p>
            <p className="whitespace-pre-wrap text-body text-ruvo-text">{text(post.text)}</p>
          </Block>
        ))}
      </section>
    </div>
  );
}

function Sales({ data }: { data: ConsoleData }) {
  if (data.items.length === 0) {
    return (
      <Empty
        title="Sales inbox is empty"
        description="Positive replies from outreach show up here with the audit, demo, and pre-call brief auto-generated."
      />
    );
  }
  return (
    <div className="flex flex-col gap-3">
      {data.items.map((item, index) => (
        <Block key={index}>
          <p className="text-body font-medium text-ruvo-text">{text(item.business_name) || 'Lead'}</p>
          <p className="text-label text-ruvo-warn">{`Leak: ${dollars(item.monthly_leak_cents)}/mo`}</p>
          <p className="text-body text-ruvo-text-secondary">{text(item.summary)}</p>
          {text(item.brief_sms) ? <p className="text-body text-ruvo-text">{text(item.brief_sms)}</p> : null}
          {text(item.demo_landing_url) ? (
            <ExternalLink href={text(item.demo_landing_url)}>View demo landing →</ExternalLink>
          ) : null}
          {text(item.objection) ? (
            <p className="text-label text-ruvo-text-muted">{`Objection: ${text(item.objection)}`}</p>
          ) : null}
        </Block>
      ))}
    </div>
  );
}

export interface OperatorTabsProps {
  loading: boolean;
  cycle: OperatorCycle | null;
  data: ConsoleData;
  stubbed: readonly string[] | null;
}

/** The cycle's artefacts, one tab per agent's output; placeholder blocks while loading. */
export function OperatorTabs({ loading, cycle, data, stubbed }: OperatorTabsProps) {
  const [tab, setTab] = useState<Tab>('Digest');
  return (
    <div className="flex flex-col gap-4">
      <div role="tablist" aria-label="Cycle artefacts" className="flex flex-wrap gap-2">
        {TABS.map((entry) => (
          <button
            key={entry}
            type="button"
            role="tab"
            aria-selected={tab === entry}
            onClick={() => setTab(entry)}
            className={cn(
              'min-h-9 rounded-full px-3 text-body',
              tab === entry ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
            )}
          >
            {entry}
          </button>
        ))}
      </div>
      <div role="tabpanel" data-tab={tab}>
        {loading ? (
          <div role="status" aria-label="Loading" className="flex flex-col gap-3">
            <Skeleton className="h-16" />
            <Skeleton className="h-16" />
            <Skeleton className="h-16" />
          </div>
        ) : tab === 'Digest' ? (
          <Digest cycle={cycle} />
        ) : tab === 'Leads' ? (
          <Leads data={data} stubbed={stubbed} />
        ) : tab === 'Outreach' ? (
          <Outreach data={data} />
        ) : tab === 'Content calendar' ? (
          <Content data={data} />
        ) : (
          <Sales data={data} />
        )}
      </div>
    </div>
  );
}
