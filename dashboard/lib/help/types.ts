export interface HelpArticle {
  slug: string;
  category?: string;
  title?: string;
  summary?: string;
  /** Plain text, paragraphs separated by blank lines. */
  body?: string;
  /** The dashboard page the article is about. */
  href?: string;
}

export interface HelpAnswer {
  text?: string;
  article?: HelpArticle | null;
}
