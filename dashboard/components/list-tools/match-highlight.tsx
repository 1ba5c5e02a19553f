import { memo } from 'react';
import { matchSegments } from '@/lib/list-tools/highlight';

/** The text with every case-insensitive occurrence of the query marked. */
export const MatchHighlight = memo(function MatchHighlight({ text, query }: { text: string; query: string }) {
  return (
    <>
      {matchSegments(text, query).map((segment, index) =>
        segment.match ? (
          <mark key={index} className="rounded-sm bg-ruvo-brass-soft px-0.5 text-ruvo-text">
            {segment.text}
          </mark>
        ) : (
          <span key={index}>{segment.text}</span>
        ),
      )}
    </>
  );
});
