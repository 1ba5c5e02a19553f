'use client';
// "Needs your attention": the summary's cards, each leading to a call or to the screen where the work is.
import Link from 'next/link';
import { cn } from '@/lib/cn';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { attentionTarget, attentionTone, type AttentionItem, type AttentionTone } from '@/lib/home/attention';

const TONES: Record<AttentionTone, string> = {
  warn: 'border-ruvo-warn/40',
  brass: 'border-ruvo-brass/60',
  crit: 'border-ruvo-crit/60',
  info: 'border-ruvo-info/40',
};

function AttentionCard({ item }: { item: AttentionItem }) {
  const target = attentionTarget(item);
  const tone = attentionTone(item.kind);
  const body = (
    <>
      <span className="text-body font-semibold text-ruvo-text">{item.headline}</span>
      {item.detail ? <span className="text-body text-ruvo-text-secondary">{item.detail}</span> : null}
      <span className="text-body font-medium text-ruvo-brass">{item.cta_label} →</span>
    </>
  );
  const className = cn('ruvo-glass flex flex-col gap-1 border-l-4 p-4 hover:brightness-110', TONES[tone]);
  if (target.kind === 'tel') {
    return (
      <a
        href={target.href}
        data-attention={item.id}
        data-tone={tone}
        className={className}
        onClick={(event) => {
          // The desktop shell opens phone links itself; the page must not navigate to them.
          event.preventDefault();
          void openExternalUrl(target.href);
        }}
      >
        {body}
      </a>
    );
  }
  return (
    <Link href={target.href} data-attention={item.id} data-tone={tone} className={className}>
      {body}
    </Link>
  );
}

export function AttentionList({ items }: { items: AttentionItem[] }) {
  if (items.length === 0) return null;
  return (
    <section aria-label="Needs your attention" className="flex flex-col gap-3">
      <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
        Needs your attention · {items.length}
      </h2>
      <div className="grid gap-3 md:grid-cols-2">
        {items.map((item) => (
          <AttentionCard key={item.id} item={item} />
        ))}
      </div>
    </section>
  );
}
