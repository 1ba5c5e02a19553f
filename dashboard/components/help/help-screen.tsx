'use client';

import { useRouter, useSearchParams } from 'next/navigation';
import useSWR from 'swr';
import { ListSearch } from '@/components/list-tools/list-search';
import { useUrlQuery } from '@/components/list-tools/use-url-query';
import { MailLink } from '@/components/ui/mail-link';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { useDocumentTitle } from '@/components/ui/use-document-title';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { articleList, articleSearch } from '@/lib/help/articles';
import { helpArticlesPath } from '@/lib/help/paths';
import { ArticleList } from './article-list';
import { ArticleView } from './article-view';
import { AskForm } from './ask-form';

const SUPPORT = deployment.mailboxes.support;
const KICKER =
  'Written articles about this dashboard. Ask Ruvo (the floating widget) is for your customers and numbers — not these how-tos.';

/** The how-to articles: searched, asked about, and read one at a time. */
export function HelpScreen() {
  useDocumentTitle('Help · Ruvo');
  const router = useRouter();
  const slug = useSearchParams()?.get('article') ?? '';
  const search = useUrlQuery('q', 300);

  const openArticle = (next: string) => {
    router.push(`${window.location.pathname}?${articleSearch(window.location.search, next)}`);
  };

  return (
    <PageContainer data-screen="help">
      {slug ? (
        <ArticleView slug={slug} />
      ) : (
        <HelpList query={search.debounced} search={search} onOpenArticle={openArticle} />
      )}
    </PageContainer>
  );
}

function HelpList({
  query,
  search,
  onOpenArticle,
}: {
  query: string;
  search: ReturnType<typeof useUrlQuery>;
  onOpenArticle(slug: string): void;
}) {
  const { data, error } = useSWR(helpArticlesPath(query), fetchKey);
  const articles = articleList(data);
  return (
    <>
      <PageHeader
        eyebrow="Help"
        title="How to use Ruvo."
        kicker={KICKER}
        actions={
          <MailLink address={SUPPORT} className="ruvo-button-ghost inline-flex min-h-11 items-center px-4">
            Email support
          </MailLink>
        }
      />
      <AskForm onOpenArticle={onOpenArticle} />
      <ListSearch search={search} label="Search help articles" placeholder="Search articles…" />
      {data === undefined && !error ? (
        <PageState kind="loading" />
      ) : error ? (
        <PageState
          kind="error"
          title="Couldn't load Help"
          description="Check your connection. The articles live on the brain, not in this browser."
        />
      ) : articles.length === 0 ? (
        <PageState
          kind="empty"
          title="No articles match"
          description={`Try fewer words, or email ${SUPPORT} and we'll point you the right way.`}
        />
      ) : (
        <ArticleList articles={articles} query={query} />
      )}
    </>
  );
}
