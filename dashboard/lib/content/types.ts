// The records of the website content area, as the service (or the offline back end) sends them.

export type StarterPageKind = 'homepage_hero' | 'services' | 'faq' | 'about' | 'local_area' | (string & {});

export interface StarterPage {
  kind: StarterPageKind;
  title: string;
  body: string;
  meta_description: string;
  target_keywords: string[];
  word_count: number;
  generated_at?: string;
}

export interface StarterPack {
  client_id: string;
  business_name: string;
  generated_at: string;
  page_count: number;
  pages: StarterPage[];
}

export type BlogPostStatus = 'draft' | 'approved' | 'published';

export interface BlogPost {
  id: string;
  client_id: string;
  title: string;
  slug: string;
  body: string;
  meta_description: string;
  target_keyword: string;
  word_count: number;
  image_prompts: string[];
  generated_at: string;
  status: BlogPostStatus | (string & {});
  source: string;
  period_key: string;
  suggested_internal_links: string[];
  approved_at: string | null;
  published_at: string | null;
  wordpress_post_id: string | number | null;
  wordpress_link: string | null;
  markdown: string;
  html: string;
}

export type ReviewWidgetLayout = 'carousel' | 'grid' | 'badge';
export type ReviewWidgetTheme = 'light' | 'dark';

export interface ReviewWidgetSettings {
  min_rating: number;
  max_reviews: number;
  accent_color: string;
  layout: ReviewWidgetLayout;
  theme: ReviewWidgetTheme;
  installed_on_ruvo_site: boolean;
}

export interface WidgetReview {
  id: string;
  widget_id?: string;
  reviewer_name: string;
  rating: number;
  text: string;
  created_at?: string;
  source: string;
  visible?: boolean;
  sort_order?: number;
}

export interface WordPressLink {
  connected: boolean;
  site_url: string | null;
  username: string | null;
  page_id: string | number | null;
  status: 'draft' | 'publish' | null | (string & {});
  edit_link: string | null;
  preview_link: string | null;
  reviews_page_id: string | number | null;
  reviews_edit_link: string | null;
  reviews_preview_link: string | null;
}

export const DISCONNECTED_WORDPRESS: WordPressLink = {
  connected: false,
  site_url: null,
  username: null,
  page_id: null,
  status: null,
  edit_link: null,
  preview_link: null,
  reviews_page_id: null,
  reviews_edit_link: null,
  reviews_preview_link: null,
};

export type GroundingItem = 'city' | 'trade' | 'services';

export interface ContentHub {
  client_id?: string;
  plan_tier?: string;
  starter_pack?: { pack?: StarterPack | null; page_kinds?: string[]; summary?: string };
  blog?: {
    summary?: string;
    cadence?: string;
    posts?: BlogPost[];
    monthly_limit?: number;
    monthly_used?: number;
    period_key?: string;
    enabled?: boolean;
    notify_email_enabled?: boolean;
    grounding_ready?: boolean;
    grounding_missing?: GroundingItem[];
  };
  review_widget?: {
    widget_id?: string;
    embed_snippet?: string;
    public_embed_url?: string;
    public_payload_url?: string;
    instructions?: string[];
    done_for_you?: { label?: string; amount_cents?: number; amount_dollars?: number };
    settings?: ReviewWidgetSettings;
  };
  generated_at?: string;
}

/** What the site builder and the blog know about the shop; keys without a value are left out. */
export interface ShopProfile {
  business_name?: string;
  niche?: string;
  primary_city?: string;
  services?: string[];
  tone?: string;
}
