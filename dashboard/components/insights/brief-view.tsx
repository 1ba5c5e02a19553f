import Link from 'next/link';
import { Card } from '@/components/ui/card';
import {
  actionHref,
  changesOf,
  notesOf,
  ratingText,
  shownActions,
  siteHref,
  siteLabel,
  topMoves,
  uncheckedLine,
} from '@/lib/insights/brief';
import type { BriefAction, CompetitorBrief } from '@/lib/insights/types';

function Action({ action, rank }: { action: BriefAction; rank?: number }) {
  const href = actionHref(action.href);
  return (
    <li className="flex flex-col gap-1" data-brief-action="">
      <p className="flex flex-wrap items-center gap-2">
        {rank !== undefined ? <span className="ruvo-tabular text-ruvo-brass">{rank}.</span> : null}
        <span className="font-semibold text-ruvo-text">{action.title}</span>
        {action.effort ? (
          <span className="rounded-full bg-ruvo-surface px-2 text-label text-ruvo-text-secondary">{action.effort}</span>
        ) : null}
      </p>
      <p className="text-body text-ruvo-text-secondary">{action.why}</p>
      {href ? (
        <Link href={href} className="ruvo-button-ghost inline-flex min-h-11 items-center self-start px-4">
          {action.cta || action.title}
        </Link>
      ) : null}
    </li>
  );
}

/** An open brief: the ratings note, the top three moves and a card per competitor. */
export function BriefView({ brief }: { brief: CompetitorBrief }) {
  const banner = typeof brief.ratings_banner === 'string' ? brief.ratings_banner.trim() : '';
  const moves = topMoves(brief);
  return (
    <div className="flex flex-col gap-4" data-brief-open={brief.id}>
      {banner ? <p className="text-label text-ruvo-text-muted">{banner}</p> : null}
      <section className="flex flex-col gap-2">
        <h3 className="ruvo-eyebrow">This week&apos;s top 3 moves</h3>
        <ol className="flex flex-col gap-3" data-top-moves="">
          {moves.map((move, index) => (
            <Action key={index} action={move} rank={index + 1} />
          ))}
        </ol>
      </section>
      {notesOf(brief).map((note, index) => {
        const href = siteHref(note.website);
        const rating = ratingText(note);
        const changes = changesOf(note);
        const unchecked = uncheckedLine(note);
        const actions = shownActions(note.actions);
        return (
          <Card key={index} tone="ledger">
            <div className="flex flex-col gap-2" data-competitor-note={note.name ?? ''}>
              <h4 className="font-semibold text-ruvo-text">{note.name}</h4>
              {href ? (
                <a href={href} target="_blank" rel="noopener noreferrer" className="text-label text-ruvo-brass">
                  {siteLabel(note.website)}
                </a>
              ) : null}
              {rating ? (
                <p className="text-body text-ruvo-text" data-rating="">
                  {rating}
                </p>
              ) : null}
              <p className="ruvo-eyebrow">What changed this week</p>
              {changes.length > 0 ? (
                <ul className="flex list-disc flex-col gap-1 pl-5 text-body text-ruvo-text">
                  {changes.map((change, at) => (
                    <li key={at}>{change}</li>
                  ))}
                </ul>
              ) : (
                <p className="text-body text-ruvo-text-secondary">No changes spotted this week</p>
              )}
              {unchecked ? <p className="text-label text-ruvo-text-muted">{unchecked}</p> : null}
              {actions.length > 0 ? (
                <>
                  <p className="ruvo-eyebrow">What you could do</p>
                  <ul className="flex flex-col gap-3">
                    {actions.map((action, at) => (
                      <Action key={at} action={action} />
                    ))}
                  </ul>
                </>
              ) : null}
            </div>
          </Card>
        );
      })}
    </div>
  );
}
