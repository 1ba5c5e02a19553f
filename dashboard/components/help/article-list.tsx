'use client';

import Link from 'next/link';
import { MatchHighlight } from '@/components/list-tools/match-highlight';
import { articleHref, groupByCategory } from '@/lib/help/articles';
import type { HelpArticle } from '@/lib/help/types';
import { routePath } from '@/lib/routes';

/** The articles by category, the search text marked in each title and summary. */
export function ArticleList({ articles, query }: { articles: HelpArticle[]; query: string }) {
  return (
    <div className="flex flex-col gap-(--space-section)">
      {groupByCategory(articles).map((group) => (
        <section key={group.category} className="flex flex-col gap-2" data-help-category={group.category}>
          <h2 className="ruvo-eyebrow">{group.category}</h2>
          <ul className="flex flex-col gap-2">
            {group.articles.map((article) => (
              <li key={article.slug}>
                <Link
                  href={articleHref(routePath('help'), article.slug)}
                  data-help-link={article.slug}
                  className="ruvo-glass ruvo-glass-hover flex flex-col gap-1 p-4"
                >
                  <span className="font-semibold text-ruvo-text">
                    <MatchHighlight text={article.title ?? ''} query={query} />
                  </span>
                  <span className="text-body text-ruvo-text-secondary">
                    <MatchHighlight text={article.summary ?? ''} query={query} />
                  </span>
                </Link>
              </li>
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
