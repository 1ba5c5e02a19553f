// The keyed-fetch cache keys of the website content area.
import { DASHBOARD_API as D } from '../api/paths';

export const CONTENT_HUB_KEY = `${D}/content`;
export const WORDPRESS_KEY = `${D}/content/website/wordpress`;
export const WIDGET_REVIEWS_KEY = `${D}/content/reviews`;
export const REVIEWS_INBOX_KEY = `${D}/reviews/inbox`;
