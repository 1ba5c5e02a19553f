import { miniMarkdown, type InlinePiece } from '@/lib/digest/mini-markdown';

function Inline({ pieces }: { pieces: InlinePiece[] }) {
  return pieces.map((piece, index) => (piece.bold ? <strong key={index}>{piece.text}</strong> : piece.text));
}

/** A written briefing, with the little formatting it may carry and nothing more. */
export function DigestBody({ source }: { source: string }) {
  return (
    <div className="flex flex-col gap-3 text-body text-ruvo-text" data-digest-body="">
      {miniMarkdown(source).map((block, index) =>
        block.kind === 'heading' ? (
          <h3 key={index} className="ruvo-serif text-heading">
            {block.text}
          </h3>
        ) : block.kind === 'list' ? (
          <ul key={index} className="flex list-disc flex-col gap-1 pl-5">
            {block.items.map((item, at) => (
              <li key={at}>
                <Inline pieces={item} />
              </li>
            ))}
          </ul>
        ) : (
          <p key={index}>
            <Inline pieces={block.pieces} />
          </p>
        ),
      )}
    </div>
  );
}
