// The blog's part of the website hub's summary record, read defensively.
import { blogPosts, type PostView } from './posts';

export interface BlogHubPart {
  summary: string;
  cadence: string;
  posts: PostView[];
  monthlyLimit: number;
  monthlyUsed: number;
  enabled: boolean;
  notifyEmailEnabled: boolean;
  groundingMissing: unknown;
}

const record = (value: unknown): Record<string, unknown> =>
  value && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
const text = (value: unknown) => (typeof value === 'string' ? value : '');
const whole = (value: unknown, fallback: number) =>
  typeof value === 'number' && Number.isFinite(value) ? Math.round(value) : fallback;

export function blogHubPart(hub: unknown): BlogHubPart {
  const blog = record(record(hub).blog);
  return {
    summary: text(blog.summary),
    cadence: text(blog.cadence),
    posts: blogPosts(blog.posts),
    monthlyLimit: whole(blog.monthly_limit, 2),
    monthlyUsed: whole(blog.monthly_used, 0),
    enabled: blog.enabled === true,
    notifyEmailEnabled: blog.notify_email_enabled === true,
    groundingMissing: blog.grounding_missing,
  };
}
