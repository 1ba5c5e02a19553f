'use client';

import { ArrowLeft } from 'lucide-react';
import Link from 'next/link';
import useSWR from 'swr';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { articleOf, paragraphs } from '@/lib/help/articles';
import { helpArticlePath } from '@/lib/help/paths';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';

/** One article: its category, title and summary, the page it is about, and its paragraphs. */
export function ArticleView({ slug }: { slug: string }) {
  const { data, error } = useSWR(helpArticlePath(slug), fetchKey);
  const article = articleOf(data);
  return (
    <>
      <Link
        href={routePath('help')}
        className="inline-flex min-h-11 items-center gap-1.5 self-start text-body text-ruvo-brass hover:text-ruvo-text"
      >
        <ArrowLeft aria-hidden="true" className="size-4" />
        All articles
      </Link>
      {data === undefined && !error ? (
        <PageState kind="loading" />
      ) : article ? (
        <article className="flex flex-col gap-(--space-section)" data-help-article={article.slug}>
          <PageHeader
            eyebrow={article.category}
            title={article.title ?? ''}
            kicker={article.summary}
            actions={
              typeof article.href === 'string' && article.href.startsWith('/') && !article.href.startsWith('//') ? (
                <Link href={article.href} className="ruvo-button-ghost inline-flex min-h-11 items-center px-4">
                  Open that page
                </Link>
              ) : null
            }
          />
          <div className="flex flex-col gap-3 text-body text-ruvo-text">
            {paragraphs(article.body).map((text, index) => (
              <p key={index} className="whitespace-pre-line">
                {text}
              </p>
            ))}
          </div>
        </article>
      ) : (
        <PageState
          kind="empty"
          title="That article isn't here"
          description="It may have been renamed. Go back to the list."
        />
      )}
    </>
  );
}
