// Pages of the maker's web site that the dashboard links to, all under the deployment's web site address.
import { deployment } from './index';

const site = deployment.web_site.replace(/\/+$/, '');

/** Where a person downloads the application by hand. */
export const DOWNLOAD_PAGE = `${site}/download`;

/** The web site's own password reset, for accounts of the web site. */
export const WEB_PASSWORD_RESET_PAGE = `${site}/forgot-password`;

/** The web site's domain as shown to people. */
export const WEB_SITE_DOMAIN = (() => {
  try {
    return new URL(site).host;
  } catch {
    return site;
  }
})();
