import { Fragment } from 'react';
import { blogBlocks } from '@/lib/content/blog/exports';

const HEADINGS = { 1: 'h2', 2: 'h3', 3: 'h4' } as const;
const HEADING_CLASS = {
  1: 'ruvo-serif text-heading text-ruvo-text',
  2: 'text-lg font-semibold text-ruvo-text',
  3: 'font-semibold text-ruvo-text',
};

/** A post body as formatted text: the blocks of its HTML rendition drawn as elements, never as injected HTML. */
export function BlogBody({ body }: { body: string }) {
  return (
    <div data-blog-body="" className="flex flex-col gap-3 text-body text-ruvo-text-secondary">
      {blogBlocks(body).map((block, index) => {
        if (block.kind === 'heading') {
          const Tag = HEADINGS[block.level];
          return (
            <Tag key={index} className={HEADING_CLASS[block.level]}>
              {block.text}
            </Tag>
          );
        }
        if (block.kind === 'list') {
          return (
            <ul key={index} className="flex list-disc flex-col gap-1 pl-5">
              {block.items.map((item, at) => (
                <li key={at}>{item}</li>
              ))}
            </ul>
          );
        }
        return (
          <p key={index}>
            {block.lines.map((line, at) => (
              <Fragment key={at}>
                {at > 0 ? <br /> : null}
                {line}
              </Fragment>
            ))}
          </p>
        );
      })}
    </div>
  );
}
